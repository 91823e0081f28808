/*
 * Drives the whole program through its main window and checks titles, commands, settings and the
 * files it writes. Answers to dialogs are queued in user before the command that opens them,
 * because a modal dialog holds the test up until it is closed. Their order must therefore match
 * the order in which the dialogs appear. Effects that need the event loop, such as the deletion of
 * a closed window, are awaited with Eventually.
 */
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "skarn/app/tests/ui/app_fixture.h"
#include "skarn/app/ui/about_dialog.h"
#include "skarn/app/ui/levels_dialog.h"
#include "skarn/app/ui/options_dialog.h"
#include "tests/support/hostile_system.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the event loop until the condition holds, and gives false if it still does not after 30
// seconds. A plain loop would not do, as timers and deferred deletions need events to be handled.
bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30'000);
}

TEST_F(SkarnApp, StartsANewLevelFromTheTemplateAndSavesItInEitherForm) {
    EXPECT_FALSE(Action("ID_FILE_SAVE").isEnabled());
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Frame().windowTitle(), "Skarn - [Untitled 1]");
    // The name has no extension; the list of recent files below shows that it becomes "first.skn".
    user.ChooseFile(folder / "first");
    Choose("ID_FILE_SAVE");
    user.ChooseFile(folder / "second.gob");
    Choose("ID_FILE_SAVE_AS");
    EXPECT_EQ(Frame().windowTitle(), "Skarn - [second.gob]");
    // The newest file comes first.
    EXPECT_THAT(app->recent_files, ElementsAre(folder / "second.gob", folder / "first.skn"));

    const CDataProject project = Saved("second.gob");
    // A project file and a GOB must give back the same entries.
    EXPECT_EQ(project.m_pEntries, Saved("first.skn").m_pEntries);
    for (const char* name : {"SECBASE.INF", "SECBASE.GOL", "JEDI.LVL", "TEXT.MSG"}) {
        EXPECT_NE(project.GetEntryText(name), "") << name;
    }
    EXPECT_EQ(project.m_pLevel.m_pSectors.at(0).GetLoopLength(0), 4);
    EXPECT_THAT(project.m_pObjects.m_pObjects.at(0).m_pSeq, testing::Contains(CDataObjectSeq{"EYE", "TRUE"}));
}

TEST_F(SkarnApp, UnsavedWorkIsLostOnlyWhenTheUserSaysSo) {
    // Turns null when the document is destroyed, which the end of the test waits for; a plain
    // reference would dangle there.
    const QPointer<CSkarnDoc> document = &Open(GridProject(1, 1));
    document->Level().m_strMusic = "NEW.GMD";
    document->SetModifiedFlag();
    Choose("ID_WINDOW_NEW");
    EXPECT_EQ(Frame().windowTitle(), "Skarn - [level.gob:2 *]");
    // No answer is queued, because the document is still shown in its first window and nothing
    // would be lost.
    EXPECT_TRUE(Frame().ActiveWindow()->close());
    // The closed window is deleted later from the event loop, so the other one may not be active
    // at once.
    ASSERT_TRUE(Eventually([&] { return Frame().ActiveWindow() != nullptr; }));

    user.Answer("Save changes to level.gob?", QMessageBox::Cancel);
    EXPECT_FALSE(Frame().ActiveWindow()->close());
    {
        // Saving fails while the folder is locked, so the second answer is for the error that
        // names the file, and the main window must stay open. The lock ends with this block, and
        // the next save succeeds.
        const ReadOnlyFolder locked(folder.Location());
        user.Answer("Save changes", QMessageBox::Yes);
        user.Answer("level.gob");
        EXPECT_FALSE(Frame().close());
    }
    user.Answer("Save changes", QMessageBox::Yes);
    Choose("ID_FILE_CLOSE");
    EXPECT_EQ(Saved("level.gob").m_pLevel.m_strMusic, "NEW.GMD");
    EXPECT_TRUE(Eventually([&] { return document == nullptr && Frame().windowTitle() == "Skarn"; }));
    EXPECT_FALSE(Action("ID_GRID_ON").isEnabled());
}

TEST_F(SkarnApp, OpensDroppedFilesOnceAndAsksForTheLevel) {
    const CSkarnDoc& first = Open(GridProject(1, 1));
    CDataProject two = GridProject(1, 1);
    // A second LEV entry gives the GOB two levels, so that opening it has to ask which one.
    two.SetEntryText("ARC.LEV", "LEVELNAME ARC");
    ReplaceFile(folder / "two.gob", two.WriteGob(""));
    ReplaceFile(folder / "bad.gob", "no container");

    // Queued in the order of the drop: the damaged file is reported first, then "two.gob" asks for
    // its level. "LEVEL.GOB" needs no answer.
    user.Answer("damaged");
    user.Expect<CLevelsDlg>([](CLevelsDlg& dialog) {
        // Row 1 is SECBASE, as the last line of the test confirms.
        Child<QListWidget>(dialog).setCurrentRow(1);
        Click(dialog, "IDOK");
    });
    QMimeData files;
    QList<QUrl> urls;
    for (const char* name : {"bad.gob", "two.gob", "LEVEL.GOB"})
        urls.append(QUrl::fromLocalFile(FromPath(folder / name)));
    files.setUrls(urls);
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QDropEvent drop({5, 5}, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(&Frame(), &enter);
    QApplication::sendEvent(&Frame(), &drop);

    // Two windows for three files: "bad.gob" opens none, and "LEVEL.GOB" is the open "level.gob"
    // in other letters. Being dropped last, it brings the first document back to the front.
    ASSERT_TRUE(Eventually([&] { return Frame().Windows().size() == 2; }));
    EXPECT_EQ(Frame().ActiveDocument(), &first);
    EXPECT_EQ(Frame().Windows()[1]->GetDocument().m_pProject.LevelEntryName(".O"), "SECBASE.O");
}

TEST_F(SkarnApp, RemembersEachFileOnceByItsPlainPath) {
    ReplaceFile(folder / "grid.gob", GridProject(1, 1).WriteGob(""));
    CreateFolder(folder / "sub");
    // Makes the relative path "./grid.gob" below lead to the temporary folder.
    const WorkingFolder working(folder.Location());
    // Asked of the system, whose spelling can differ from the fixture's when a link lies on the
    // way.
    const Path here = std::filesystem::current_path();
    // The start-up box closes itself, so the script only has to wait for that.
    user.Expect<CAboutDlg>([](CAboutDlg& box) { EXPECT_TRUE(Eventually([&] { return box.isHidden(); })); });
    ASSERT_TRUE(app->InitInstance({"./grid.gob"}));
    // Both spell the file opened above, the second by way of "sub" and in other letters, so no new
    // entry may appear.
    for (const Path& typed : {here / "grid.gob", here / "sub/.././GRID.gob"}) {
        Choose("ID_FILE_CLOSE");
        user.ChooseFile(typed);
        Choose("ID_FILE_OPEN");
    }
    ASSERT_EQ(Frame().Windows().size(), 1);
    // This file does not exist yet, so its path must be made plain without finding it on disk.
    user.ChooseFile(here / "sub/../copy.gob");
    Choose("ID_FILE_SAVE_AS");
    EXPECT_THAT(app->recent_files, ElementsAre(here / "copy.gob", here / "grid.gob"));

    QTest::keyClick(&Frame(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList listed;
    for (const QAction* action : menu->actions()) {
        // Only the entries for recent files contain the folder, which sets them apart from the
        // menu's commands.
        if (action->text().contains(FromPath(here))) listed.append(action->text());
    }
    EXPECT_THAT(listed, ElementsAre("&1 " + FromPath(here / "copy.gob"), "&2 " + FromPath(here / "grid.gob")));
    menu->close();
}

TEST_F(SkarnApp, ViewCommandsFollowTheirRulesForTheActiveDocument) {
    CDataProject project = GridProject(2, 1);
    // The sectors now lie on layers 0 and 1. The view starts on 0, the lowest, and one step up
    // reaches the highest.
    project.m_pLevel.m_pSectors[1].m_nLayer = 1;
    CSkarnDoc& document = Open(project);
    EXPECT_FALSE(Action("ID_LAYER_DOWN").isEnabled());
    QTest::keyClick(&Frame(), Qt::Key_PageUp);
    EXPECT_EQ(Child<QLabel>(Frame(), "ID_INDICATOR_LAYER").text(), "Layer 1");
    EXPECT_FALSE(Action("ID_LAYER_UP").isEnabled());

    const int grid = document.m_nGridZoom;
    QTest::keyClick(&Frame(), Qt::Key_G);
    EXPECT_EQ(document.m_nGridZoom, grid + 1);
    Choose("ID_GRID_ON");
    EXPECT_FALSE(document.m_bGrid);
    // Skies is the last colouring, so the next step must wrap round to Normal.
    Choose("ID_MAP_TOOL_SKIES");
    Choose("ID_MAP_TOOL_NEXT");
    EXPECT_TRUE(Action("ID_MAP_TOOL_NORMAL").isChecked());
    document.SetEditMode(EditMode::kWall);
    // The mode is set on the document directly, so the views have to be told before the command's
    // state is read.
    document.UpdateAllViews();
    EXPECT_FALSE(Action("ID_MAP_TOOL_NEXT").isEnabled());

    // Grid and layer belong to each document: the new one starts with its grid on and on layer 0,
    // whatever was changed in the other.
    Choose("ID_FILE_NEW");
    EXPECT_TRUE(Action("ID_GRID_ON").isChecked());
    EXPECT_EQ(Child<QLabel>(Frame(), "ID_INDICATOR_LAYER").text(), "Layer 0");
}

TEST_F(SkarnApp, AsksForTheGameAndRefusesWrongOptionsOneByOne) {
    // Without the game's folders the program asks for them, here when the first level is opened.
    app->m_strDFPath = app->m_strInstall = Path();
    user.Answer("You MUST setup");
    user.Expect<COptionsDlg>([&](COptionsDlg& dialog) {
        // Queues the message, presses OK to provoke it, then types a good value so that the next
        // OK gets as far as the next check. The calls must follow the order in which the dialog
        // checks its fields.
        const auto refused = [&](const QString& message, const QString& field, const QString& remedy) {
            user.Answer(message);
            Click(dialog, "IDOK");
            Type(dialog, field, remedy);
        };
        Child<QRadioButton>(dialog, "Native").click();
        Type(dialog, "m_strAuthor", "Me");
        Type(*Child<QComboBox>(dialog).lineEdit(), "far too long");
        Type(dialog, "m_dParallaxV", "x");
        refused("Please enter a number.", "m_dParallaxV", "512");
        // Only the parent of "DARK" is given, with a backslash at its end; the stored folder must
        // still be "cd/DARK", as RequireCdFolder also looks in "dark".
        refused("CD-ROM is illegal", "m_strCDPath", FromPath(folder / "cd") + '\\');
        refused("Installed directory is illegal", "m_strInstallPath", FromPath(game) + '/');
        // The level name is not corrected and OK is not pressed again, yet the checks below expect
        // the other options to be in force.
        user.Answer("cannot be the name");
        Click(dialog, "IDOK");
    });
    const CSkarnDoc& document = Open(GridProject(1, 1));
    // Compared as text, so that the spelling has to match too.
    EXPECT_EQ(app->m_strDFPath.string(), game.string());
    EXPECT_EQ(app->m_strInstall.string(), game.string());
    EXPECT_FALSE(app->m_bInfEditor);
    EXPECT_EQ(document.Level().m_strAuthor, "Me");
    EXPECT_EQ(document.Inf().m_dParallaxV, 512);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(SkarnApp, TestGobAndSaveAllWriteForTheGameAndLeaveTheDocumentUnsaved) {
    const auto write_script = [](const Path& path, const std::string& report) {
        // The script writes under another name and renames the file when it is complete, so the
        // waiting test cannot read half a report.
        ReplaceFile(path, "#!/bin/sh\necho \"$@\" > started; mv started " + report + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    };
    const auto reported = [&](const Path& report) {
        // Gives an empty text if the report never comes, which fails the comparison in the test.
        return Eventually([&] { return FindFile(game / report).has_value(); }) ? ReadTextFile(game / report) : "";
    };
    CSkarnDoc& document = Open(GridProject(1, 1));
    document.SetModifiedFlag();
    // "MZ" opens a DOS program, which is not native, so GameProgram falls back to "DARK.PIF"
    // beside the editor.
    ReplaceFile(game / "DARK.EXE", "MZ");
    write_script(folder / "DARK.PIF", "launcher");
    Choose("ID_TOOLS_TEST_GOB");
    EXPECT_EQ(reported("launcher"), "-utestlevl.gob\n");
    EXPECT_THAT(Saved("cd/DARK/testlevl.gob").GetEntryText("SECBASE.LEV"), HasSubstr("Generated by 1.00"));
    // The same file now starts with "#!" and may be executed, so it is started itself.
    write_script(game / "DARK.EXE", "native");
    Choose("ID_TOOLS_TEST_GOB");
    EXPECT_EQ(reported("native"), "-utestlevl.gob\n");

    // The second level needs a name of its own to stand beside SECBASE in the joint GOB.
    app->OnFileNew().m_pProject.RenameLevel("TALAY");
    user.ChooseFile(folder / "all");
    Choose("ID_FILE_SAVE_ALL");
    EXPECT_THAT(Saved("all.gob").m_levelNames, ElementsAre("SECBASE", "TALAY"));
    EXPECT_TRUE(document.IsModified());
}

// Printing to a file is offered whether or not the machine has a printer.
void PrintToFile(ModalScript& user, const Path& file) {
    // The path is captured by value, because the dialog opens after this function has returned.
    user.Expect<QPrintDialog>([file](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(FromPath(file));
        // The qualified call goes straight to QDialog, past what the print dialog itself does on
        // closing.
        dialog.QDialog::done(QDialog::Accepted);
    });
}

TEST_F(SkarnApp, PrintsFromTheCommandLineOnThePaperOfPrintSetup) {
    ReplaceFile(folder / "level.gob", GridProject(1, 1).WriteGob(""));
    user.Expect<QPageSetupDialog>([](QPageSetupDialog& dialog) {
        Child<QRadioButton>(dialog, "landscape").click();
        dialog.accept();
    });
    Choose("ID_FILE_PRINT_SETUP");
    PrintToFile(user, folder / "map.pdf");
    // False tells the caller that the work is done and the program should not go on running.
    EXPECT_FALSE(app->InitInstance({"/p", folder / "level.gob"}));
    // The first number is the page's width in points: 842 for A4 on its side (297 mm), 792 for
    // Letter (11 inches).
    EXPECT_THAT(ReadTextFile(folder / "map.pdf"),
                testing::AnyOf(HasSubstr("MediaBox [0 0 842"), HasSubstr("MediaBox [0 0 792")));

    ReplaceFile(folder / "map.pdf", "old");
    // Closing the preview must not print, so the old text has to survive.
    user.Expect<QPrintPreviewDialog>([](QPrintPreviewDialog& preview) { preview.reject(); });
    Choose("ID_FILE_PRINT_PREVIEW");
    EXPECT_EQ(ReadTextFile(folder / "map.pdf"), "old");
}

TEST_F(SkarnApp, AFailedWriteIsReportedAndLeavesTheOldFileAndTheUnsavedWork) {
    // The document lies in the game's folder so that one lock there hits all the commands below.
    CSkarnDoc& document = Open(GridProject(1, 1), "cd/DARK/level.gob");
    document.SetModifiedFlag();
    const auto no_dialog = [](ModalScript&, const Path&) {};
    const auto chooser = [](ModalScript& script, const Path& file) { script.ChooseFile(file); };
    const auto confirmed = [](ModalScript& script, const Path& file) {
        script.ChooseFile(file);
        script.Answer("already exists", QMessageBox::Yes);
    };
    const std::tuple<const char*, const char*, void (*)(ModalScript&, const Path&)> writers[] = {
        {"ID_FILE_SAVE", "level.gob", no_dialog},   {"ID_FILE_SAVE_AS", "other.skn", chooser},
        {"ID_FILE_SAVE_ALL", "all.gob", confirmed}, {"ID_TOOLS_TEST_GOB", "testlevl.gob", no_dialog},
        {"ID_FILE_PRINT", "map.pdf", PrintToFile},
    };
    for (const auto& [command, name, answer] : writers) {
        SCOPED_TRACE(command);
        ReplaceFile(game / name, "old", Flush::kNo);
        for (const bool disk_is_full : {true, false}) {
            // Only one of these is filled in each round, and both end with the round, so the next
            // starts with a working disk.
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> locked;
            if (disk_is_full) {
                full.emplace(100);
            } else {
                locked.emplace(game);
            }
            // The command's own dialogs come first, then the error, which must name the file.
            answer(user, game / name);
            user.Answer(name);
            Choose(command);
        }
        EXPECT_EQ(ReadTextFile(game / name), "old");
        EXPECT_TRUE(document.IsModified());
        // A failed Save As must not give the document the new path either.
        EXPECT_EQ(document.m_strPathName, game / "level.gob");
    }
}

TEST_F(SkarnApp, TheFirstRunInstallsItselfAndTheNextFindsAllAsItWasLeft) {
    ReplaceFile(folder / "level.gob", GridProject(1, 1).WriteGob(""));
    user.Expect<CAboutDlg>([](CAboutDlg& box) {
        EXPECT_TRUE(Child<QPushButton>(box).isHidden());
        EXPECT_TRUE(Eventually([&] { return box.isHidden(); }));
    });
    ASSERT_TRUE(app->InitInstance({folder / "level.gob"}));
    EXPECT_THAT(ReadTextFile(UserDataFolder() / "applications/skarn.desktop"), HasSubstr(folder / "skarn"));

    Choose("ID_VIEW_VIEW_TOOLBAR");
    app->m_bMoveVertex = false;
    app->m_nInfEditorTop = 77;
    // The window is 850 - 50 = 800 wide and 560 - 60 = 500 high, which is checked after the
    // restart.
    std::tie(app->m_nLeft, app->m_nTop, app->m_nRight, app->m_nBottom) = std::tuple(50, 60, 850, 560);
    // Copies only the settings part of the program, before it is shut down and replaced.
    const Settings left = *app;
    app->ExitInstance();
    Start();
    // The window system may place the window later, so the settings are compared until they agree.
    EXPECT_TRUE(Eventually([&] { return Settings(*app) == left; }));
    EXPECT_EQ(Frame().size(), QSize(800, 500));
    EXPECT_TRUE(Child<QToolBar>(Frame(), "m_wndViewBar").isHidden());
    EXPECT_FALSE(Action("ID_VIEW_VIEW_TOOLBAR").isChecked());

    for (QAction* action : Frame().findChildren<QAction*>()) {
        if (action->text() == "&1 " + FromPath(folder / "level.gob")) action->trigger();
    }
    EXPECT_EQ(Frame().Windows().size(), 1);
}

TEST_F(SkarnApp, HelpFollowsTheModeOrTheNextClick) {
    const auto topic = [&] { return Child<HelpViewer>(Frame()).Topic(); };
    Choose("ID_HELP");
    EXPECT_EQ(topic(), "index");

    Choose("ID_CONTEXT_HELP");
    // The click must be explained and not carried out: the topic changes, but no new level opens.
    Click(*Child<QToolBar>(Frame(), "m_wndStandardBar").widgetForAction(&Action("ID_FILE_NEW")));
    EXPECT_EQ(topic(), "documents");
    EXPECT_TRUE(Frame().Windows().empty());

    Open(GridProject(1, 1)).SetEditMode(EditMode::kWall);
    Choose("ID_HELP");
    EXPECT_EQ(topic(), "wall_mode");
}

}  // namespace
}  // namespace df::skarn
