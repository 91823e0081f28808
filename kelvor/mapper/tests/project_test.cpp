/*
 * Checks the life of a project on the disk: finding the game, opening, saving with backups and
 * packing into a GOB. Most tests alter the files of the project TEST, call Load, change the level
 * in memory and compare what Save or Pack leaves behind. The failures matter as much as the
 * successes, since a bad file or a full disk must not cost the user the old state.
 */
#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/project/installation.h"
#include "kelvor/mapper/project/project_gob.h"
#include "kelvor/mapper/tests/project_fixture.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using InstallationCheck = ProjectTest;
using Opening = ProjectTest;
using Saving = ProjectTest;

TEST_F(InstallationCheck, TakesGOBsButNotTheProgramFromTheDisc) {
    Settings& settings = workspace.settings;
    settings.DFCDLetter = folder;
    // The project folder plays the disc: the whole game moves there and an empty folder takes its
    // place. DARK.EXE is then present on the disc alone, which is not enough.
    fs::rename(installation.GameDir(), folder / "dark");
    CreateFolder(installation.GameDir());
    EXPECT_FALSE(CheckDFInstallation(settings, prompter));

    fs::rename(folder / "dark/dark.exe", installation.GameDir() / "Dark.Exe");
    EXPECT_TRUE(CheckDFInstallation(settings, prompter));
    EXPECT_EQ(settings.SoundsGOB, folder / "dark/sounds.gob");

    // Both GOBs are gone, yet only SPRITES.GOB is reported: the check ends at the first file it
    // cannot find.
    fs::remove(settings.SpritesGOB);
    fs::remove(settings.SoundsGOB);
    EXPECT_FALSE(CheckDFInstallation(settings, prompter));
    EXPECT_THAT(prompter.texts,
                ElementsAre("KELVOR cannot find DARK.EXE!\r\nSet Installed Dir in Options.",
                            "KELVOR cannot find SPRITES.GOB!\r\nSet Installed Dir / CD-ROM in Options."));
}

TEST_F(Opening, FindsFilesInAnyCaseAndLayersObjectsWithoutModifyingTheLevel) {
    Level written = GridLevel(2, 1);
    // x = 24 lies in the second room, which spans 16 to 32, so opening must place the object in
    // sector 1. That does not count as a modification.
    written.ObjectList[0] = {.X = 24, .Z = 8, .ObClass = "SAFE"};
    installation.WriteProject(written);
    fs::rename(folder / "SECBASE.LEV", folder / "secbase.lev");
    SetKey("DIRECTORY", "test");
    SetKey("DOOM", "1");

    ASSERT_TRUE(Load());
    EXPECT_EQ(level.ObjectList[0].Sec, 1);
    EXPECT_TRUE(level.DOOMLevel);
    EXPECT_FALSE(level.Modified);
    Save();
    // Saving writes to the file under the name it has; a second one in capitals would leave two
    // levels in the folder.
    EXPECT_THAT(FileNames(folder), ElementsAre("secbase.lev", "SECBASE.O"));
}

TEST_F(Opening, RefusesAProjectWhoseLevelNameIsEmptyOrAPath) {
    for (const char* name : {" ", "../TEST/SECBASE", "..\\SECBASE", ".."}) {
        SetKey("LEVELNAME", name);
        EXPECT_EQ(ErrorOf([&] { Load(); }), "Invalid KELVOR Project File (.KVP)") << name;
    }
    // The project file is still unset, so a refused project does not become the current one.
    EXPECT_THAT(workspace.edit.ProjectFile.string(), IsEmpty());
}

TEST_F(Opening, GoesOnWithoutAnOFileAndSavesOne) {
    fs::remove(folder / "SECBASE.O");
    ASSERT_TRUE(Load());
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("SECBASE.O does not exist !")));
    Save();
    EXPECT_THAT(ReadTextFile(folder / "SECBASE.O"), StartsWith("O 1.1\r\n"));
}

TEST_F(Opening, OpensNothingOverABadOFileOrWithoutItsLEV) {
    // The LEV is sound and only DATA is not a number. Even so the level must not stay half open,
    // which the last two checks cover for this failure and for the absent LEV.
    ReplaceFile(folder / "SECBASE.O",
                "O 1.1\nOBJECTS 1\nCLASS: SPRITE DATA: x X: 0 Y: 0 Z: 0 PCH: 0 YAW: 0 ROL: 0 DIFF: 1");
    EXPECT_EQ(ErrorOf([&] { Load(); }), "'x' is not a valid integer value");
    fs::remove(folder / "SECBASE.LEV");
    EXPECT_FALSE(Load());
    EXPECT_FALSE(level.LevelLoaded);
    EXPECT_THAT(level.SectorList, IsEmpty());
}

TEST_F(Opening, ReportsABadINFAndOpens) {
    ReplaceFile(folder / "SECBASE.INF", "INF 1.0\nitems many\n");
    EXPECT_TRUE(Load());
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("SECBASE.INF: 'many'")));
}

TEST_F(Saving, NumbersItsBackupsRoundAndSkipsAbsentFiles) {
    for (const char* name : {"JEDI.LVL", "text.msg", "SECBASE.GOL"}) ReplaceFile(folder / name, name);
    // The number goes up before it is used: 98 gives 99 for the first save, and the second wraps
    // to 00, stored as "0". A backup's extension is the first letter of the old one and two
    // digits, so LEV becomes L99.
    SetKey("BACKUPNUM", "98");
    Load();
    const std::string before = ReadTextFile(folder / "SECBASE.LEV");
    level.SectorList[0].Name = "renamed";
    Save();
    EXPECT_THAT(FileNames(folder / "BACKUPS"),
                ElementsAre("jedi.L99", "SECBASE.G99", "SECBASE.L99", "SECBASE.O99", "TEST.T99", "text.M99"));
    // A backup holds the file as it was before the save, so the new name turns up only in the
    // backup of the second save.
    EXPECT_EQ(ReadTextFile(folder / "BACKUPS/SECBASE.L99"), before);

    Save();
    EXPECT_THAT(ReadTextFile(folder / "BACKUPS/SECBASE.L00"), HasSubstr("renamed"));
    EXPECT_EQ(Key("BACKUPNUM"), "0");
    EXPECT_NE(Key("LASTMODIF"), "");
}

TEST_F(Saving, BacksUpOnceForEachOpening) {
    // This method puts a tilde before the first two letters of the extension, LEV giving ~LE, and
    // uses no number. The second save must leave the backup alone, or the state at opening would
    // be lost; loading again permits a new one.
    workspace.settings.BackupMethod = 1;
    Load();
    level.SectorList[0].Name = "renamed";
    Save();
    Save();
    EXPECT_THAT(FileNames(folder / "BACKUPS"), ElementsAre("SECBASE.~LE", "SECBASE.~O", "TEST.~TX"));
    EXPECT_THAT(ReadTextFile(folder / "BACKUPS/SECBASE.~LE"), testing::Not(HasSubstr("renamed")));
    EXPECT_EQ(Key("BACKUPNUM"), "");

    Load();
    Save();
    EXPECT_THAT(ReadTextFile(folder / "BACKUPS/SECBASE.~LE"), HasSubstr("renamed"));
}

TEST_F(Saving, ReplacesNeitherFileWhenTheSecondDoesNotFit) {
    // Without backups the two files of the level are all that needs room on the disk.
    workspace.settings.BackupMethod = -1;
    Load();
    const std::string before = ReadTextFile(folder / "SECBASE.LEV");
    level.SectorList[0].Name = "renamed";
    level.ObjectList.resize(1000, level.ObjectList[0]);
    level.Modified = true;
    {
        // Twice the old size is enough for the LEV but not for a thousand objects. The old LEV
        // survives only if both files are written completely before either is replaced.
        const FullDisk full(2 * before.size());
        EXPECT_THAT(ErrorOf([&] { Save(); }), HasSubstr("SECBASE.O"));
    }
    EXPECT_TRUE(level.Modified);
    EXPECT_EQ(ReadTextFile(folder / "SECBASE.LEV"), before);
    EXPECT_THAT(FileNames(folder), ElementsAre("SECBASE.LEV", "SECBASE.O"));
}

class Packing : public ProjectTest {
protected:
    std::optional<Path> Pack() { return CreateProjectGOB(workspace, prompter, progress); }

    Path gob = installation.GameDir() / "TEST.GOB";
};

TEST_F(Packing, TakesTheFolderAsItIsOnTheDisk) {
    EXPECT_EQ(Pack(), std::nullopt);
    ReplaceFile(folder / "own.bm", "picture");
    // The name is that of an unfinished write, which must not end up in the GOB.
    ReplaceFile(folder / ".12-0.~new~", "left by a crash");
    Load();
    level.SectorList[0].Name = "renamed";
    level.Modified = true;
    const auto packed_level = [&] { return std::string(AsText(*ReadGOBEntry(gob, "SECBASE.LEV"))); };

    // The modified level brings up a question at each of the three calls. Cancel packs nothing, No
    // packs the files as they are on the disk, and Yes saves first, so only the last GOB has the
    // new name.
    prompter.answers = {Answer::kCancel, Answer::kNo, Answer::kYes};
    EXPECT_EQ(Pack(), std::nullopt);
    ASSERT_EQ(Pack(), gob);
    EXPECT_THAT(packed_level(), testing::Not(HasSubstr("renamed")));
    Pack();
    EXPECT_THAT(packed_level(), HasSubstr("renamed"));

    Lines names;
    ListNames(GobFormat(), gob, names);
    EXPECT_THAT(names, ElementsAre("OWN.BM", "SECBASE.LEV", "SECBASE.O"));
    EXPECT_TRUE(FindFile(installation.GameDir() / "TEST.TXT"));
}

TEST_F(Packing, KeepsTheOldGOBWhenItFails) {
    Load();
    const Bytes before = ReadFile(*Pack());
    const FullDisk full(100);
    EXPECT_THAT(ErrorOf([&] { Pack(); }), StartsWith("Cannot write file"));
    EXPECT_EQ(ReadFile(gob), before);
}

TEST_F(Packing, NeverReplacesAGOBOfTheGame) {
    const Bytes before = ReadFile(workspace.settings.DarkGOB);
    // The GOB is named after the project file, so this one would land on DARK.GOB; the different
    // case must not get it past the check.
    fs::rename(project, installation.ProgramDir() / "Dark.kvp");
    project = installation.ProgramDir() / "Dark.kvp";
    Load();
    EXPECT_THAT(ErrorOf([&] { Pack(); }), HasSubstr("is a file of the game"));
    EXPECT_EQ(ReadFile(workspace.settings.DarkGOB), before);
}

}  // namespace
}  // namespace df::kelvor
