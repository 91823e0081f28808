/*
 * Creates projects from the template, a level of the game, a user's GOB and a WAD, and checks the
 * files this leaves on the disk. The answers of the user come from Choices, which a test fills
 * before it calls Create. Create also points the fixture at the new project, so that Load and Key
 * then work on that one instead of TEST.
 */
#include "kelvor/mapper/project/new_project.h"

#include "kelvor/mapper/tests/project_fixture.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// An answer left unset stands for a cancelled dialog. The GOB and the WAD share one field, as a
// request asks for one or the other.
struct Choices : SourceChooser {
    std::optional<Path> UserGOB() override { return source; }
    std::optional<Path> UserLEV(const Path&) override { return lev; }
    std::optional<Path> UserTxt() override { return text; }
    std::optional<Path> WAD() override { return source; }

    std::optional<Path> source, lev, text;
};

class NewProjectTest : public ProjectTest {
protected:
    // The path is set before the project exists, so that Key can look at it even after a creation
    // that was given up.
    std::optional<NewProject> Create(const ProjectRequest& request) {
        project = home / (request.name + ".KVP");
        return CreateProject(request, workspace.settings, choices, prompter, progress);
    }

    // The container holds the two rooms of TEST under the given name and a text file, but no
    // objects; those have to come from elsewhere.
    void ChooseGOBOf(const std::string& name) {
        const std::string geometry = ReadTextFile(folder / "SECBASE.LEV");
        const GobItem items[] = {{name, AsBytes(geometry)}, {"TEXT.MSG", AsBytes("own messages")}};
        choices.source = folder / "user.gob";
        ReplaceFile(*choices.source, WriteGob(items));
    }

    Path home = installation.ProgramDir();
    Choices choices;
};

TEST_F(NewProjectTest, TheTemplateIsARoomWithThePlayerInIt) {
    ASSERT_TRUE(Create({.name = "MINE"}));
    EXPECT_THAT(FileNames(home / "MINE"), ElementsAre("JEDI.LVL", "SECBASE.CMP", "SECBASE.GOL", "SECBASE.INF",
                                                      "SECBASE.LEV", "SECBASE.O", "SECBASE.PAL", "TEXT.MSG"));
    EXPECT_EQ(ReadFile(home / "MINE.TXT"), ReadFile(home / "KLVDATA/GOB_AUTH.TXT"));
    EXPECT_EQ(ReadFile(home / "MINE/BACKUPS/MINE.KVP"), ReadFile(project));

    ASSERT_TRUE(Load());
    // A new project must open without a single message, so none of the files it needs may be
    // absent.
    EXPECT_THAT(prompter.texts, ElementsAre());
    EXPECT_EQ(workspace.edit.BackupNum, -1);
    ASSERT_EQ(level.ObjectList.size(), 1u);
    EXPECT_EQ(level.ObjectList[0].Sec, 0);
    EXPECT_THAT(level.ObjectList[0].Seq, ElementsAre("LOGIC: PLAYER", "EYE: TRUE"));
}

TEST_F(NewProjectTest, CopiesALevelOfTheGame) {
    Create({"MINE", ProjectSource::kGameLevel, "TALAY"});
    EXPECT_THAT(FileNames(home / "MINE"), ElementsAre("JEDI.LVL", "TALAY.LEV", "TALAY.O", "TEXT.MSG"));
    ASSERT_TRUE(Load());
    EXPECT_EQ(level.SectorList.size(), 3u);
}

TEST_F(NewProjectTest, CompletesAUserGOBFromTheGame) {
    ChooseGOBOf("TALAY.LEV");
    // This path lies in the folder of the project still to be created; the file is there once the
    // GOB has been unpacked.
    choices.lev = home / "MINE/TALAY.LEV";
    choices.text = home / "TEST.TXT";
    Create({"MINE", ProjectSource::kUserGOB});
    ASSERT_TRUE(Load());
    // Two rooms come from the user's GOB, where the game's own TALAY has three. The object can
    // only be the game's, as the GOB has none.
    EXPECT_EQ(level.SectorList.size(), 2u);
    EXPECT_EQ(level.ObjectList.size(), 1u);
    EXPECT_EQ(ReadTextFile(home / "MINE/TEXT.MSG"), "own messages");
    EXPECT_EQ(ReadFile(home / "MINE.TXT"), ReadFile(home / "TEST.TXT"));
}

TEST_F(NewProjectTest, StopsWithoutAUsableSource) {
    ChooseGOBOf("SECBASE.LEV");
    // The GOB is chosen but no LEV, which counts as a cancel: no exception, and no level name in
    // the project file.
    EXPECT_FALSE(Create({"CANCEL", ProjectSource::kUserGOB}));
    EXPECT_EQ(Key("LEVELNAME"), "");

    choices.lev = folder / "SECBASE.LEV";
    EXPECT_THAT(ErrorOf([&] { Create({"OUTSIDE", ProjectSource::kUserGOB}); }), StartsWith("The LEV file MUST be"));

    ReplaceFile(*choices.source, "no container");
    EXPECT_EQ(ErrorOf([&] { Create({"NOGOB", ProjectSource::kUserGOB}); }), "Invalid GOB file");

    choices.source = folder / "map.wad";
    ReplaceFile(*choices.source, "no container");
    EXPECT_EQ(ErrorOf([&] { Create({"NOWAD", ProjectSource::kWAD}); }), "Invalid WAD file");
}

TEST_F(NewProjectTest, PreparesAnImportWithTheColoursOfDOOM) {
    // The files contain their own names, which tells later whose palette and colour map were
    // copied.
    for (const char* name : {"DOOM.PAL", "DOOM.CMP"}) ReplaceFile(home / "KLVDATA" / name, name);
    choices.source = FreedoomWad("freedoom2.wad");
    EXPECT_EQ(Create({"MINE", ProjectSource::kWAD}).value().wad, choices.source);
    EXPECT_EQ(ReadTextFile(home / "MINE/SECBASE.PAL"), "DOOM.PAL");
    EXPECT_EQ(ReadTextFile(home / "MINE/SECBASE.CMP"), "DOOM.CMP");
    EXPECT_EQ(Key("DOOM"), "1");
    EXPECT_EQ(Key("BACKUPNUM"), "-1");
}

TEST_F(NewProjectTest, RefusesNamesThatAreTakenOrSteerAPath) {
    // The project on the disk is TEST, so the refusal of "test" shows that case does not matter.
    // KLVDATA is taken by a folder, not by a project.
    const std::pair<const char*, const char*> cases[] = {
        {"", "MUST be filled"}, {"test", "ALREADY EXISTS"}, {"KLVDATA", "ALREADY EXISTS"}, {"../UP", "plain file"},
        {"A\\B", "plain file"}, {"..", "plain file"},       {"SOUNDS", "of the game"},
    };
    const Lines before = FileNames(home);
    for (const auto& [name, refusal] : cases) {
        EXPECT_THAT(ErrorOf([&, name = name] { Create({name}); }), HasSubstr(refusal));
    }
    // The folder is locked only now, after the names have been refused for their own sake. The
    // listing at the end covers both kinds of failure: neither may leave a file or folder behind.
    const ReadOnlyFolder locked(home);
    EXPECT_THAT(ErrorOf([&] { Create({"MINE"}); }), StartsWith("Cannot create directory"));
    EXPECT_EQ(FileNames(home), before);
}

}  // namespace
}  // namespace df::kelvor
