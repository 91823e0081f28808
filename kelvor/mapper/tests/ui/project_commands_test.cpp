/*
 * Takes projects through their life in the main window: creating, opening, saving, packing into a
 * GOB, exporting and leaving, and also starting with or without the game at hand. Dialog answers
 * are queued in the order in which the window is expected to ask, so the order of the queue is
 * itself part of what is tested. Results are read from the files in the program and game folders
 * as well as from the window, and the programs started are scripts that record their arguments.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QComboBox>

#include "common/base/ini_file.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/hostile_system.h"
#include "tests/support/locations.h"

namespace df::kelvor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char kSaveQuestion[] = "Level has been modified. Do you want to SAVE ?";

class ProjectCommands : public MapWindowTest {
protected:
    // Drags sector 0 up by 32, which moves its upper edge from z 16 to 48. The undragged grid has
    // no such value, so "Z: 48.00" in a saved level proves that the change was written.
    void OpenModified() {
        Open(GridLevel(2, 1));
        DragOnMap({8, 8}, {8, 40}, Qt::ControlModifier);
        ASSERT_TRUE(level.Modified);
    }

    void ExpectOptionsAnswered(const char* button, const Path& game) {
        dialogs.Expect<QDialog>([=](QDialog& options) {
            Type(options, "EDInstalled", FromPath(game));
            Click(options, button);
        });
    }

    Path home = installation.ProgramDir();
};

TEST_F(ProjectCommands, ALevelIsMadeDraggedSavedReopenedAndPacked) {
    EXPECT_FALSE(Child(window, "SpeedButtonSave").isEnabled());
    dialogs.Expect<QDialog>([](QDialog& dialog) {
        Type(dialog, "EDProjectName", "myfirstlevel");
        Click(dialog, "OKBtn");
    });
    Click(window, "SpeedButtonNewProject");
    // The name typed in is cut to eight characters and put in capitals.
    const QString title = "KELVOR - " + FromPath(home / "MYFIRSTL.KVP") + " : SECTORS";
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(Panel("PanelLevelName"), "SECBASE");

    Press(Qt::Key_V);
    ClickMap({190, 190});
    // The corner nearest to the pointer is at (192, 192). It moves by the distance of the drag, 20
    // and 10, to (212, 202) and does not jump to the pointer.
    DragOnMap({190, 190}, {210, 200}, Qt::ControlModifier);
    Press(Qt::Key_F2);

    dialogs.ChooseFile(home / "myfirstl.kvp");
    Click(window, "SpeedButtonOpen");
    ASSERT_TRUE(level.LevelLoaded);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(level.SectorList[0].Vertices[2], (TVERTEX{.X = 212, .Z = 202}));
    EXPECT_TRUE(Child<QAbstractButton>(window, "SpeedButtonSC").isChecked());

    Click(window, "SpeedButtonGOBTest");
    const Bytes packed = ReadGOBEntry(installation.GameDir() / "MYFIRSTL.GOB", "SECBASE.LEV").value();
    EXPECT_THAT(std::string(AsText(packed)), HasSubstr("X: 212.00 Z: 202.00"));
}

TEST_F(ProjectCommands, ALevelOfTheGameIsChosenFromTheList) {
    dialogs.Expect<QDialog>([](QDialog& dialog) {
        auto& levels = Child<QComboBox>(dialog, "CBLevelChoice");
        EXPECT_FALSE(levels.isEnabled());
        Type(dialog, "EDProjectName", "tak");
        Click(dialog, "SourceGameLevel");
        // The list can be used once the game is chosen as the source; one step down reaches the
        // second level.
        QTest::keyClick(&levels, Qt::Key_Down);
        Click(dialog, "OKBtn");
    });
    ChooseFromMenu("Map", "PopupNew");
    EXPECT_EQ(Panel("PanelLevelName"), "TALAY");
}

TEST_F(ProjectCommands, OpenClosesTheLevelBeforeItsDialog) {
    OpenModified();
    // The question comes before the file dialog. After No the level is gone, and rejecting the
    // text file does not bring it back.
    dialogs.Answer(kSaveQuestion, QMessageBox::No);
    dialogs.ChooseFile(home / "TEST.TXT");
    dialogs.Answer("You must select a KELVOR Project File (.KVP)");
    Click(window, "SpeedButtonOpen");
    EXPECT_FALSE(level.LevelLoaded);
    EXPECT_EQ(window.windowTitle(), "KELVOR");
    EXPECT_EQ(Panel("PanelZoom"), "");
    EXPECT_FALSE(Child(window, "SpeedButtonWL").isEnabled());
    Press(Qt::Key_W);
    EXPECT_EQ(edit.MapMode, Mode::kSectors);
}

TEST_F(ProjectCommands, NeitherCancelNorAFailedSaveLosesTheLevel) {
    OpenModified();
    // Without this folder a save fails with "Cannot create file". The level stays modified after
    // that, so the next button asks again.
    fs::remove(home / "TEST/BACKUPS");
    for (const char* button : {"SpeedButtonExit", "SpeedButtonOpen", "SpeedButtonNewProject", "SpeedButtonGOBTest"}) {
        dialogs.Answer(kSaveQuestion, QMessageBox::Cancel);
        Click(window, button);
        dialogs.Answer(kSaveQuestion, QMessageBox::Yes);
        dialogs.Answer("Cannot create file");
        Click(window, button);
        EXPECT_TRUE(window.isVisible() && level.LevelLoaded && level.Modified) << button;
    }
}

TEST_F(ProjectCommands, ExitSavesTheLevelAndTheSettings) {
    OpenModified();
    settings.GOBHistory = {"/games/a.gob"};
    dialogs.Answer(kSaveQuestion, QMessageBox::Yes);
    Click(window, "SpeedButtonExit");
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(ReadTextFile(home / "TEST/SECBASE.LEV"), HasSubstr("Z: 48.00"));

    // Loaded afresh from disk, to show that leaving wrote the settings too and not just the level.
    const IniFile ini = IniFile::Load(SettingsIni(settings));
    EXPECT_EQ(ini.ReadString("KELVOR", "Prog Vers"), "Version 1.666");
    EXPECT_EQ(ini.ReadString("GOB HISTORY", "1"), "/games/a.gob");
    EXPECT_EQ(ini.ReadInteger("WINDOWS", "KELVOR Mapper  H", 0), window.height());
}

TEST_F(ProjectCommands, TheGameIsStartedInItsFolderOnlyAfterAGoodBuild) {
    Open(GridLevel(1, 1));
    settings.LaunchDF = true;
    fs::remove(home / "DARK.PIF");
    dialogs.Answer("Cannot start");
    Click(window, "SpeedButtonGOBTest");

    WriteScript(home / "DARK.PIF", "started");
    // The script could run now, but this file makes the build fail. A start in spite of that would
    // add a second entry to the record checked at the end.
    ReplaceFile(home / "TEST/a name too long.bm", "");
    dialogs.Answer("a name too long.bm");
    Click(window, "SpeedButtonGOBTest");

    fs::remove(home / "TEST/a name too long.bm");
    Click(window, "SpeedButtonGOBTest");
    EXPECT_EQ(AwaitText(installation.GameDir() / "started"), "[-uTEST.GOB]");
}

TEST_F(ProjectCommands, AnOutsideINFEditorGetsThePathAsOneArgument) {
    Open(GridLevel(1, 1));
    // A shell would split this name at the semicolon and the spaces. The editor's own name has a
    // space as well and has to be taken as one program.
    edit.LevelName = "A; touch B";
    settings.INFEditorPath = "my editor";
    dialogs.Answer("Cannot start my editor");
    Press(Qt::Key_I);

    WriteScript(home / "my editor", "started");
    Press(Qt::Key_I);
    EXPECT_EQ(AwaitText(home / "started"), "[" + (home / "TEST/A; touch B.INF").string() + "]");
}

TEST_F(ProjectCommands, TheExportedBitmapShowsTheMap) {
    Open(GridLevel(2, 1));
    dialogs.ChooseFile(home / "map");
    Click(window, "SBSaveMapBMP");

    const QImage bitmap(FromPath(home / "map.BMP"));
    ASSERT_EQ(bitmap.size(), Child(window, "Map").size());
    // The map is centred on x 16, the wall between the two squares, which is red as part of the
    // selected sector 0. At zoom 1, 16 pixels further right is the outer wall of sector 1 at x 32,
    // and one pixel less is background.
    const QPoint middle(bitmap.width() / 2, bitmap.height() / 2);
    EXPECT_EQ(bitmap.pixelColor(middle), Qt::red);
    EXPECT_EQ(bitmap.pixelColor(middle + QPoint(16, 0)), Qt::green);
    EXPECT_EQ(bitmap.pixelColor(middle + QPoint(15, 0)), Qt::black);
}

TEST_F(ProjectCommands, TheCommandLineOpensExactlyOneProject) {
    const Path project = installation.WriteProject(GridLevel(1, 1));
    dialogs.Answer("KELVOR handles only ONE file at a time");
    EXPECT_TRUE(window.Start({project, project}));
    // The extension stands in the name of a folder here, so this is no project and nothing is
    // opened.
    EXPECT_TRUE(window.Start({home / "a.kvp/TEST"}));
    EXPECT_FALSE(level.LevelLoaded);
    // The file on disk is TEST.KVP; it has to be found whatever the case of the letters, and under
    // its real name.
    EXPECT_TRUE(window.Start({home / "test.kvp"}));
    EXPECT_EQ(edit.ProjectFile, project);
}

TEST_F(ProjectCommands, TheTitleShowsACommandLinePathPlain) {
    const Path project = installation.WriteProject(GridLevel(1, 1));
    const QString title = "KELVOR - " + FromPath(fs::canonical(project)) + " : SECTORS";
    // The paths below are relative to this folder. The last one goes from BACKUPS up three levels,
    // to the parent of the program folder, and comes back down by its name.
    const WorkingFolder working(home / "TEST");
    const Path home_name = home.filename();
    for (const Path& given :
         {Path("../TEST.KVP"), Path("./../test.kvp"), "BACKUPS/../../.." / home_name / "TEST.KVP"}) {
        EXPECT_TRUE(window.Start({given}));
        EXPECT_EQ(window.windowTitle(), title) << given;
    }
}

TEST_F(ProjectCommands, StartingAsksForTheGameUntilItIsFoundOrTheUserGivesUp) {
    Workspace fresh{.settings = {.ProgramDir = home}};
    TMapWindow starting(fresh);
    dialogs.Answer("KELVOR cannot find DARK.EXE!");
    ExpectOptionsAnswered("CancelBtn", installation.GameDir());
    EXPECT_FALSE(starting.Start({}));
    EXPECT_FALSE(starting.isVisible());

    // The first folder does not hold the game, so the same message and the options come a second
    // time before Start succeeds.
    for (const Path& game : {home, installation.GameDir()}) {
        dialogs.Answer("KELVOR cannot find DARK.EXE!");
        ExpectOptionsAnswered("OKBtn", game);
    }
    EXPECT_TRUE(starting.Start({}));
    EXPECT_EQ(fresh.settings.TexturesGOB, installation.GameDir() / "textures.gob");
}

TEST_F(ProjectCommands, GivingUpOnTheGameLaterAsksToSaveFirst) {
    OpenModified();
    ExpectOptionsAnswered("OKBtn", home);
    // Cancel at the question does not close the window but leads back to the message about the
    // missing game. The second round answers Yes, which saves the level and then closes.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        dialogs.Answer("KELVOR cannot find DARK.EXE!");
        ExpectOptionsAnswered("CancelBtn", home);
        dialogs.Answer(kSaveQuestion, answer);
    }
    Click(window, "SpeedButtonOptions");
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(ReadTextFile(home / "TEST/SECBASE.LEV"), HasSubstr("Z: 48.00"));
}

TEST_F(ProjectCommands, AnUnwritableSettingsFileIsReportedOnce) {
    fs::remove(SettingsIni(settings));
    // Stays locked to the end of the test, so closing meets the same obstacle, but no second
    // message is queued for it.
    const ReadOnlyFolder locked(home);
    dialogs.Answer("Unable to write to");
    EXPECT_TRUE(window.Start({}));
    EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace df::kelvor
