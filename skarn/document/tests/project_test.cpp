/*
 * Tests a project from its GOB bytes to its models and back, then the joining of several projects
 * into one GOB, the files that documents are saved in, and the selection when the edit mode
 * changes. Many of the project tests edit, write and read again, because the LEV, O and INF
 * entries only catch up with the models on a write. The document tests save into a temporary
 * folder and compare what is loaded with what was saved.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/base/files.h"
#include "common/formats/gob.h"
#include "skarn/document/document_file.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/skarn/levels.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Lines EntryNames(const CDataProject& project) {
    Lines names;
    for (const CDataGobEntry& entry : project.m_pEntries) names.push_back(entry.m_szName);
    return names;
}

// SECBASE with further entries, each of which holds its own name.
CDataProject ProjectWith(const Lines& names) {
    CDataProject project = GridProject(1, 1);
    // Makes the entries of SECBASE now, so that they stand before the further ones.
    project.RegenerateEntries("");
    for (const std::string& name : names) project.SetEntryText(name, name);
    // Reading it back makes a LEV among the names count as a level, as in a file that was opened.
    return CDataProject::ReadGob(project.WriteGob(""));
}

TEST(Project, EditsTheChosenLevelAndKeepsAllElseButBackups) {
    const Bytes image = WriteGob(std::vector<GobItem>{{"secbase.lev", AsBytes("odd text")},
                                                      {"x.bak", AsBytes("old")},
                                                      {"TALAY.LEV", AsBytes("MUSIC T.GMD")},
                                                      {"A.BM", AsBytes("pixels")}});
    CDataProject project = CDataProject::ReadGob(image, [](const Lines& names) {
        EXPECT_THAT(names, ElementsAre("SECBASE", "TALAY"));
        return 1;
    });
    EXPECT_EQ(project.m_pLevel.m_strMusic, "T.GMD");

    const CDataProject saved = CDataProject::ReadGob(project.WriteGob("1.00"));
    // TALAY gets no O or INF, as both of those models are empty.
    EXPECT_THAT(EntryNames(saved), ElementsAre("SECBASE.LEV", "TALAY.LEV", "A.BM"));
    EXPECT_EQ(saved.GetEntryText("secbase.lev"), "odd text");
    EXPECT_THAT(saved.GetEntryText("TALAY.LEV"), HasSubstr("MUSIC     T.GMD"));
}

TEST(Project, CreatesMissingEntriesOnlyForContent) {
    CDataProject project;
    project.SetGolText("");
    // The magic, the directory's position 8 and a count of 0. The length is given because the text
    // holds zero bytes.
    EXPECT_EQ(AsText(project.WriteGob("")), std::string_view("GOB\n\x08\0\0\0\0\0\0\0", 12));

    project = GridProject(1, 1);
    project.m_levelNames.clear();
    // Without an item no INF entry would be made.
    project.m_pInf.m_pItems.push_back({"level"});
    // These texts get their entries at once and so come before LEV, O and INF, which are appended
    // by the write.
    project.SetGolText("goals");
    project.SetLvlText("levels");
    // The 13 counts the zero byte and the rest behind it, which a plain literal would lose; the 8
    // characters before it come back.
    project.SetMsgText(std::string("messages\0rest", 13));
    const CDataProject saved = CDataProject::ReadGob(project.WriteGob(""));
    EXPECT_THAT(EntryNames(saved),
                ElementsAre("SECBASE.GOL", "JEDI.LVL", "TEXT.MSG", "SECBASE.LEV", "SECBASE.O", "SECBASE.INF"));
    EXPECT_EQ(saved.m_pLevel, project.m_pLevel);
    EXPECT_EQ(saved.m_pInf, project.m_pInf);
    EXPECT_EQ(saved.GetMsgText(), "messages");
}

TEST(Project, HandsOutTheTypedInfTextUntilTheModelChanges) {
    CDataProject project = GridProject(1, 1);
    const std::string typed = "# mine\nitem: sector name: old\n";
    project.SetInfText(typed);
    EXPECT_EQ(project.GetInfText(), typed);
    // Changes the model alone. The entry still says old, so the two no longer agree and the text
    // is made from the model.
    project.m_pInf.RenameSector("old", "new");
    EXPECT_THAT(project.GetInfText(), HasSubstr("name: new"));
}

TEST(Project, ImportsTheGamesPaletteOnceAndFallsBackOnGreys) {
    const TemporaryFolder game;
    CDataProject project = ProjectWith({});
    // The greys are not stored, or the call after DARK.GOB appears would find them in place of the
    // game's palette.
    const Bytes greys = project.GetPalette(game.Location());
    ASSERT_EQ(greys.size(), 768);
    EXPECT_EQ(greys.back(), 63);

    const Bytes games(768, 7);
    ReplaceFile(game / "DARK.GOB", WriteGob(std::vector<GobItem>{{"SECBASE.PAL", games}}));
    EXPECT_EQ(project.GetPalette(game.Location()), games);
    // Marks the project's copy, so that the next two lines can tell it from the game's.
    project.FindEntry("SECBASE.PAL")->m_pData[0] = 9;
    EXPECT_EQ(project.GetPaletteByName("dark.pal", game.Location()), games);
    EXPECT_EQ(project.GetPalette(game.Location())[0], 9);
    EXPECT_THAT(project.PaletteChoices(), ElementsAre("secbase.pal", "dark.pal"));

    project.SetEntryText("SECBASE.PAL", "short");
    EXPECT_EQ(project.GetPalette(game.Location()), greys);
}

TEST(Project, RenamesOnlyTheLevelsOwnEntries) {
    // SECBASE2.BM has another name before its dot, and VUE is not among the level's extensions, so
    // both keep their names.
    CDataProject project =
        ProjectWith({"SECBASE.PAL", "SECBASE2.BM", "SECBASE.VUE", "TALAY.LEV", "ARC.PAL", "OLD.INF"});
    const Lines before = EntryNames(project);
    // ARC.PAL stands in the way of the renamed SECBASE.PAL. OLD.INF does so too, although the
    // level has no INF yet, since a later write may add one. The level's own name in another case
    // is no error and changes nothing.
    for (const auto& [name, reason] : {std::pair("talay", "choosen exist"),
                                       {"arc", "ARC.PAL"},
                                       {"old", "OLD.INF"},
                                       {"ninechars", "eight"},
                                       {"", "eight"},
                                       {"a.b", "eight"},
                                       {"SecBase", "no error"}}) {
        EXPECT_THAT(ErrorOf([&, name = name] { project.RenameLevel(name); }), HasSubstr(reason));
        EXPECT_EQ(EntryNames(project), before);
        EXPECT_EQ(project.m_pLevel.m_strLevelName, "SECBASE");
    }

    project.RenameLevel("New");
    project = CDataProject::ReadGob(project.WriteGob(""));
    EXPECT_THAT(EntryNames(project), ElementsAre("NEW.LEV", "NEW.O", "NEW.PAL", "SECBASE2.BM", "SECBASE.VUE",
                                                 "TALAY.LEV", "ARC.PAL", "OLD.INF"));
    EXPECT_EQ(project.m_pLevel.m_strPalette, "NEW.PAL");
    // The model keeps the name as typed, while the entries have it in upper case.
    EXPECT_EQ(project.m_pObjects.m_strLevelName, "New");
}

TEST(SaveAll, TakesEachLevelsOwnEntriesAndTheRestFromTheFirst) {
    // A project with two levels is passed over: alone it leaves nothing to combine, and its
    // ARC.LEV is not in the final list.
    CDataProject two_levels = ProjectWith({"ARC.LEV"});
    CDataProject first = ProjectWith({"X.OBJ", "SPARE.PAL"});
    CDataProject second = ProjectWith({"SECBASE.PAL", "SECBASE.GOL", "B.BM"});
    CDataProject* const projects[] = {&two_levels, &first, &second};
    EXPECT_THAT(ErrorOf([&] { CombineLevels(std::span(projects).first(1)); }), HasSubstr("exactly one level"));
    second.m_pLevel.m_strMusic = "OTHER.GMD";
    EXPECT_THAT(ErrorOf([&] { CombineLevels(projects); }), HasSubstr("two of them hold SECBASE.LEV"));

    // The entries are named after this model name, so SECBASE.PAL and SECBASE.GOL come out as
    // TALAY's. B.BM belongs to no level and is left behind, as such entries are taken from the
    // first project.
    second.m_pLevel.m_strLevelName = "talay";
    const CDataProject all = CDataProject::ReadGob(CombineLevels(projects), [](const Lines&) { return 1; });
    EXPECT_THAT(EntryNames(all), ElementsAre("SECBASE.LEV", "SECBASE.O", "X.OBJ", "SPARE.PAL", "TALAY.LEV", "TALAY.O",
                                             "TALAY.PAL", "TALAY.GOL"));
    EXPECT_EQ(all.GetEntryText("X.OBJ"), "X.OBJ");
    EXPECT_THAT(all.GetEntryText("TALAY.LEV"), HasSubstr("Generated by 1.00"));
    EXPECT_EQ(all.m_pLevel.m_strPalette, "TALAY.PAL");
    // Combining must leave the projects themselves unchanged.
    EXPECT_EQ(second.LevelEntryName(".LEV"), "SECBASE.LEV");
}

class DocumentFile : public testing::Test {
protected:
    DocumentFile() {
        document.m_pProject = GridProject(2, 1);
        // Assigns the view part alone and leaves the project as set above. The numbers all differ,
        // so two values stored in the wrong order would show.
        static_cast<ViewState&>(document) = {{1, 2, 3, 4, 5, 6, 7}, 8, 9, false, -2, true, 10.5, 11.5,
                                             EditMode::kObject};
    }

    ViewState Load(const Path& name) {
        LoadDocument(loaded, folder / name);
        // Returns a copy of the view part; the whole document stays in loaded for further checks.
        return loaded;
    }

    TemporaryFolder folder;
    Document document;
    Document loaded;
};

TEST_F(DocumentFile, TheExtensionAloneChoosesTheForm) {
    // A folder named like a project and a .gob in the middle of a name must not count, and the
    // case of the extension does not matter either.
    CreateFolder(folder / "my.skn");
    SaveDocument(document, folder / "my.skn/a.GOB");
    SaveDocument(document, folder / "a.gob.Skn");
    const std::string gob = ReadTextFile(folder / "my.skn/a.GOB");
    const std::string project = ReadTextFile(folder / "a.gob.Skn");
    // A length of 4 in two bytes, the text 1.10, then the 8 of the view in four bytes, low byte
    // first. The octal escape takes all three digits, so the 1 after it is text.
    EXPECT_EQ(project.substr(0, 10), std::string_view("\4\0001.10\x08\0\0\0", 10));
    // 6 bytes for the version and 68 for the view come before the GOB.
    EXPECT_EQ(project.substr(74), gob);

    EXPECT_EQ(Load("a.gob.Skn"), ViewState(document));
    EXPECT_FALSE(loaded.m_bFromGob);
    // The view of the project loaded before is still in loaded, so a GOB must set it back to the
    // defaults.
    EXPECT_EQ(Load("my.skn/a.GOB"), ViewState());
    EXPECT_TRUE(loaded.m_bFromGob);
    EXPECT_EQ(loaded.Level(), document.Level());
}

TEST_F(DocumentFile, OlderVersionsHoldNoCameraAndWildViewsAreClamped) {
    SaveDocument(document, folder / "a.skn");
    const std::string file = ReadTextFile(folder / "a.skn");
    // The seven camera values take 4 bytes each, so the 28 bytes from 46 up to the GOB at 74 are
    // cut out.
    ReplaceFile(folder / "old.skn", std::string(file).replace(2, 4, "1.00").erase(46, 28));
    EXPECT_EQ(Camera(Load("old.skn")), Camera());
    EXPECT_EQ(loaded.Level(), document.Level());

    // Fills all 68 view bytes with ones, which is -1 as an integer and not a number as a
    // floating-point value. The 0x7f at byte 9 turns the first value into 0x7FFFFFFF, the largest
    // int, which comes back as a zoom of 24.
    ReplaceFile(folder / "wild.skn", std::string(file).replace(6, 68, 68, '\xff').replace(9, 1, "\x7f"));
    EXPECT_EQ(Load("wild.skn"), (ViewState{.m_nMapZoom = 24, .m_nLayer = -1, .m_bAllLayers = true}));
}

TEST_F(DocumentFile, AFailedSaveLeavesTheOldFileAndTheModifiedMark) {
    document.SetModifiedFlag();
    for (const char* name : {"a.gob.txt", "a.skn"}) ReplaceFile(folder / name, "precious");
    EXPECT_EQ(ErrorOf([&] { SaveDocument(document, folder / "a.gob.txt"); }), "Unexpected file format.");
    {
        // Lives in a block of its own, so that the disk is no longer full when the files are
        // checked.
        const FullDisk full(100);
        EXPECT_THROW(SaveDocument(document, folder / "a.skn"), Error);
    }
    // The listing also shows that no half-written file stays behind.
    EXPECT_THAT(FileNames(folder.Location()), ElementsAre("a.gob.txt", "a.skn"));
    for (const char* name : {"a.gob.txt", "a.skn"}) EXPECT_EQ(ReadTextFile(folder / name), "precious");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentFile, ADamagedFileIsRefusedOrReadButNeverTrusted) {
    // Gives the renaming below both an item name and a reference inside a message to work on.
    document.m_pProject.SetInfText("item: line name: a num: 1\nseq\nclass: trigger\nmessage: 1 a(2) done\nseqend\n");
    SaveDocument(document, folder / "a.skn");
    const std::string file = ReadTextFile(folder / "a.skn");
    // With a fixed seed the generator gives the same numbers everywhere, so a run that fails can
    // be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int run = 0; run < 400; ++run) {
        std::string damaged = file;
        // Eleven characters and the zero that ends the literal make 12 to choose from.
        for (int i = 0; i < 40; ++i) damaged[random() % file.size()] = "\n :#/*(9-e\xff"[random() % 12];
        ReplaceFile(folder / "b.skn", damaged, Flush::kNo);
        try {
            Load("b.skn");
            // Goes on to edit and write what was read, as damage may only tell once the models are
            // used. Anything thrown other than an Error fails the test.
            loaded.m_pProject.m_pInf.RenameSector("a", "b");
            loaded.m_pProject.WriteGob("");
        } catch (const Error&) {
            ++refused;
        }
    }
    // If all runs were refused, or none, one of the two ways would go untested.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(0), testing::Lt(400)));
}

TEST(Document, KeepsASelectionOnlyWhereItMeansTheSame) {
    using enum EditMode;
    const CSelItem sector{0};
    const CSelItem wall{0, 1};
    // A wall is kept between the perspective and the wall mode, and a sector on the way from the
    // sector mode to the perspective. Setting the mode that is already on drops nothing, even for
    // an item without indices.
    const struct {
        EditMode from;
        EditMode to;
        CSelItem item;
        bool kept;
    } cases[] = {
        {kSector, kWall, sector, false},    {kWall, kSector, wall, false},        {kSector, kPerspective, sector, true},
        {kPerspective, kWall, wall, true},  {kPerspective, kSector, wall, false}, {kSector, kVertex, sector, false},
        {kObject, kPerspective, {}, false}, {kObject, kObject, {}, true},
    };
    for (int row = 0; const auto& [from, to, item, kept] : cases) {
        Selection selection = {item};
        Document document;
        document.m_nEditMode = from;
        // The document only points to the selection, which is declared first and so outlives it.
        document.m_pSelection = &selection;
        document.SetEditMode(to);
        EXPECT_EQ(!selection.empty(), kept) << "row " << row++;
    }
}

}  // namespace
}  // namespace df::skarn
