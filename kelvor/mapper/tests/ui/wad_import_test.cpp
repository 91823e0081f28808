/*
 * Creates projects from a WAD through the dialogs and checks the opened level, the arguments given
 * to the converter and the reports on how it ended. NewProject() queues the dialogs in the order
 * in which they come up and then clicks the button that starts the chain. The converter is the
 * program vostran in home: a test puts there the built one, a script, or nothing. It works in the
 * project's folder below home, named in upper case, while the level is already open, so results
 * have to be waited for.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

#include "common/base/ini_file.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/hostile_system.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

class WadImportWindow : public MapWindowTest {
protected:
    // Queues the question about a modified level, the project dialog, the file chooser and last
    // the import dialog, which use() operates. The question is queued only if the level is
    // modified, since otherwise it does not come up.
    void NewProject(const QString& name, const Path& wad, std::function<void(QDialog&)> use) {
        if (level.Modified) dialogs.Answer("Do you want to SAVE", QMessageBox::No);
        dialogs.Expect<QDialog>([=](QDialog& dialog) {
            Type(dialog, "EDProjectName", name);
            Click(dialog, "SourceWAD");
            Click(dialog, "OKBtn");
        });
        dialogs.ChooseFile(wad);
        dialogs.Expect<QDialog>(std::move(use));
        Click(window, "SpeedButtonNewProject");
    }

    static void ChooseFirstMap(QDialog& dialog) {
        auto& maps = Child<QListWidget>(dialog, "WadDirList");
        // Item views take the mouse on their viewport, so the click goes there and not to the
        // list.
        QTest::mouseClick(maps.viewport(), Qt::LeftButton, {}, maps.visualItemRect(maps.item(0)).center());
    }

    // The dialog keeps its check boxes from the last import.
    static void TurnOff(QDialog& dialog, const QString& check_box) {
        // A click toggles the box, so one that is already off must be left alone.
        if (Child<QCheckBox>(dialog, check_box).isChecked()) Click(dialog, check_box);
    }

    // Whether the map window shows the project of that name.
    bool IsOpen(const QString& project) const {
        // The title shows project names in upper case where the tests pass "hell" or "a", hence
        // the comparison without case.
        return window.windowTitle().endsWith("/" + project + ".kvp : SECTORS", Qt::CaseInsensitive);
    }

    // A converter that waits for a file "go" in its folder, so that the test decides when it ends, and then does that.
    void WriteWaitingConverter(const std::string& end) {
        // "go" is relative and so is looked for in the converter's working folder, the project's.
        // end becomes the last line and thereby decides the exit status.
        ReplaceFile(home / "vostran", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.02; done\n" + end + "\n");
        std::filesystem::permissions(home / "vostran", std::filesystem::perms::owner_all);
    }

    static void ImportFirstMap(QDialog& dialog, const Path& main_wad, const QString& switches = {}) {
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom", FromPath(main_wad));
        Type(dialog, "ED_VSTSwitches", switches);
        TurnOff(dialog, "CBShowLog");
        Click(dialog, "OkBtn");
    }

    // The message on the screen that holds those words, once it has come.
    static QMessageBox* AwaitMessage(const QString& words) {
        QMessageBox* shown = nullptr;
        // The message is not queued in dialogs, so the top-level windows are searched for it.
        // qWaitFor() runs the event loop meanwhile, without which the end of the converter would
        // not be noticed; after 30 seconds the result is null.
        const auto find = [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box != nullptr && box->isVisible() && box->text().contains(words)) shown = box;
            }
            return shown != nullptr;
        };
        return QTest::qWaitFor(find, 30'000) ? shown : nullptr;
    }

    // Keys go where the keyboard is, as a person's would.
    static QWidget& Keyboard() {
        QWidget* focus = QApplication::focusWidget();
        // Qt has no focus widget while none of the program's windows is active; the exception
        // fails the test instead of dereferencing null.
        if (focus == nullptr) throw std::logic_error("No window has the keyboard");
        return *focus;
    }

    static bool HasKeyboard(const QWidget& window) {
        return QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == &window;
    }

    Path home = installation.ProgramDir();
};

TEST_F(WadImportWindow, AMapIsImportedWithItsGraphicsAndPacked) {
    const Path wad = FreedoomWad("freedoom2.wad");
    std::filesystem::create_symlink(BuiltProgram("vostran"), home / "vostran");
    edit.CurrentLayer = 2;
    NewProject("hell", wad, [&](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "OkBtn").isEnabled());
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom2", FromPath(wad));
        Click(dialog, "CBShowLog");
        Click(dialog, "OkBtn");
    });
    ASSERT_TRUE(level.DOOMLevel);
    EXPECT_TRUE(window.windowTitle().endsWith("/HELL.KVP : SECTORS"));
    EXPECT_EQ(IniFile::Load(SettingsIni(settings)).ReadString("WAD CONVERSION", "Doom2"), wad);
    EXPECT_TRUE(FindFile(home / "HELL.LOG"));

    const std::string last_graphic = level.FrameList.back();
    // The converter may still be running when the level opens. The last frame serves as the sign
    // that the graphics are ready to be packed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FindFile(home / "HELL" / last_graphic).has_value(); }, 120000));
    dialogs.Answer("Do you want to SAVE", QMessageBox::Yes);
    Click(window, "SpeedButtonGOBTest");
    const Path gob = installation.GameDir() / "HELL.GOB";
    for (const std::string& name : {last_graphic, level.SpriteList.front(), level.TextureList.back()}) {
        EXPECT_TRUE(ReadGOBEntry(gob, name)) << name;
    }
    EXPECT_EQ(ReadGOBEntry(gob, "SECBASE.PAL"), ReadFile(home / "KLVDATA/DOOM.PAL"));
    EXPECT_THAT(std::string(AsText(ReadGOBEntry(gob, "SECBASE.LEV").value())),
                testing::HasSubstr(level.TextureList.back()));
}

TEST_F(WadImportWindow, CancelKeepsTheSettingsAndOkPassesThemAsArguments) {
    const Path wad = FreedoomWad("freedoom1.wad");
    WriteScript(home / "vostran", "started");
    CreateFolder(home / "my games");
    // The blank and the semicolon would break the path if the arguments passed through a shell or
    // were split at blanks.
    std::filesystem::create_symlink(wad, home / "my games/doom.wad; x");
    NewProject("a", wad, [](QDialog& dialog) {
        Type(dialog, "ED_Doom", "dropped");
        Click(dialog, "CBShowLog");
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(level.LevelLoaded);

    NewProject("b", wad, [this](QDialog& dialog) {
        // "dropped" was typed in the cancelled dialog and must not come back.
        EXPECT_EQ(Child<QLineEdit>(dialog, "ED_Doom").text(), "");
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom", FromPath(home / "my games/doom.wad; x"));
        Type(dialog, "ED_VSTSwitches", "/a  /b");
        Click(dialog, "OkBtn");
    });
    // The double blank in "/a  /b" yields no empty argument, and the WAD's path stays a single
    // one.
    EXPECT_THAT(AwaitText(home / "B/started"),
                testing::StartsWith("[/a][/b][doom_res.lst][" + (home / "my games/doom.wad; x").string() + "]"));
}

TEST_F(WadImportWindow, AConverterThatCannotStartIsReportedAndTheLevelOpens) {
    const Path wad = FreedoomWad("freedoom1.wad");
    NewProject("a", wad, [&](QDialog& dialog) {
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom", FromPath(wad));
        Click(dialog, "CBShowLog");
        // Queued from within the dialog's handler, because the report follows its OK. No vostran
        // was put into home in this test.
        dialogs.Answer("Cannot start " + FromPath(home / "vostran"));
        Click(dialog, "OkBtn");
    });
    EXPECT_TRUE(window.windowTitle().endsWith("/A.KVP : SECTORS"));
}

TEST_F(WadImportWindow, AMainWadThatIsMissingOrNoWadIsReportedAndTheConverterNotStarted) {
    WriteScript(home / "vostran", "started");
    ReplaceFile(home / "notes.wad", "A text, not a WAD");
    // named is the path the report must show: an empty field stands for doom2.wad in the project's
    // folder, an absolute path is kept, and a relative one starts at the project's folder, so
    // "../notes.wad" becomes C/../notes.wad.
    const struct {
        QString name;
        QString main_wad;
        Path named;
    } cases[] = {
        {"a", "", home / "A/doom2.wad"},
        {"b", FromPath(home / "absent.wad"), home / "absent.wad"},
        {"c", "../notes.wad", home / "C/../notes.wad"},
    };
    for (const auto& [name, main_wad, named] : cases) {
        NewProject(name, FreedoomWad("freedoom2.wad"), [&](QDialog& dialog) {
            ChooseFirstMap(dialog);
            Type(dialog, "ED_Doom2", main_wad);
            TurnOff(dialog, "CBShowLog");
            dialogs.Answer(FromPath(named) + "\nis missing or no WAD file");
            Click(dialog, "OkBtn");
        });
        EXPECT_TRUE(IsOpen(name));
    }
    // That nothing starts can only be seen by waiting: a script started by mistake gets half a
    // second to leave its file.
    QTest::qWait(500);
    for (const char* project : {"A", "B", "C"}) EXPECT_FALSE(FindFile(home / project / "started")) << project;
}

// The converter waits for a sign from the test, so that the level must open while it runs. Every ending but success
// is told, with the project's name: the real converter refuses a switch that holds a further "/" as a third file name.
TEST_F(WadImportWindow, TheConverterRunsWhileTheLevelOpensAndEveryOtherEndingIsReported) {
    const Path wad = FreedoomWad("freedoom1.wad");
    const Path vostran = BuiltProgram("vostran");
    // end finishes the waiting script. Case c hands over to the real converter with the same
    // arguments by exec, and case e kills its own shell, so that it ends by a signal and without
    // an exit status.
    const struct {
        QString name;
        std::string end;
        QString switches;
        QString words;
    } cases[] = {
        {"a", "exit 1", "", "VOSTRAN for the project A could not read doom_res.lst or the main WAD\n" + FromPath(wad)},
        {"b", "exit 2", "",
         "VOSTRAN for the project B could not convert all graphics. errors.lst in the project folder\n" +
             FromPath(home / "B")},
        {"c", "exec '" + vostran.string() + "' \"$@\"", "/v /x/y",
         "VOSTRAN for the project C refused its command line\n" + FromPath(home / "vostran") +
             " /v /x/y doom_res.lst " + FromPath(wad) +
             "\nso the level has no graphics. It takes as switches only words that begin with \"/\" or \".\", hold "
             "no further \"/\" and name no existing file."},
        {"d", "exit 7", "/v", "VOSTRAN for the project D ended with the status 7"},
        {"e", "kill -SEGV $$", "", "VOSTRAN for the project E stopped before it finished"},
    };
    for (const auto& [name, end, switches, words] : cases) {
        WriteWaitingConverter(end);
        NewProject(name, wad, [&](QDialog& dialog) { ImportFirstMap(dialog, wad, switches); });
        // "go" is written only below, so the converter is still waiting while the level is open
        // here.
        EXPECT_TRUE(IsOpen(name));

        ReplaceFile(home / name.toUpper().toStdString() / "go", "");
        QMessageBox* message = AwaitMessage(words);
        ASSERT_NE(message, nullptr) << name.toStdString();
        EXPECT_EQ(message->windowTitle(), "KELVOR Mapper - NEW Project");
        Click(*message->button(QMessageBox::Ok));
    }
}

// The converter ends while the user types the name of another project into Open's chooser. The keys and the Return
// reach the chooser; the message, which names its project, stays past them and past keys for the map, until its OK.
TEST_F(WadImportWindow, ALateEndingStaysOnScreenUntilClosedWhileTheKeysGoToTheirWindow) {
    const Path wad = FreedoomWad("freedoom1.wad");
    installation.WriteProject(GridLevel(1, 1));
    WriteWaitingConverter("exit 7");
    NewProject("latev", wad, [&](QDialog& dialog) { ImportFirstMap(dialog, wad); });
    ASSERT_TRUE(IsOpen("latev"));

    const QString words = "VOSTRAN for the project LATEV ended with the status 7";
    // A QPointer becomes null if the message is deleted on closing; the last check accepts both a
    // hidden and a deleted one.
    QPointer<QMessageBox> message;
    dialogs.Answer("Do you want to SAVE", QMessageBox::No);
    dialogs.Expect<QFileDialog>([&](QFileDialog& chooser) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return HasKeyboard(chooser); }));
        // The name TEST.KVP is typed in two parts with the converter's end between them, so a key
        // lost to the message would leave a wrong name in the chooser.
        QTest::keyClicks(&Keyboard(), "TE");
        ReplaceFile(home / "LATEV/go", "");
        message = AwaitMessage(words);
        ASSERT_TRUE(message);
        // Time for a window manager that would give it the keyboard.
        QTest::qWait(300);
        QTest::keyClicks(&Keyboard(), "ST.KVP");
        QTest::keyClick(&Keyboard(), Qt::Key_Return);
    });
    Click(window, "SpeedButtonOpen");
    EXPECT_TRUE(IsOpen("test"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return HasKeyboard(window); }));
    // W must arrive at the map and switch to walls. Return, Escape and Space would close the
    // message if it had the keyboard.
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyClick(&Keyboard(), key);
    }
    EXPECT_EQ(edit.MapMode, Mode::kWalls);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->isVisible());
    Click(*message->button(QMessageBox::Ok));
    EXPECT_TRUE(!message || !message->isVisible());
}

TEST_F(WadImportWindow, TheLogIsShownInAWindowOfItsOwnWhenTheDesktopHasNoProgramForIt) {
    const DesktopOpener desktop(home / "desktop", 3);
    NewProject("a", FreedoomWad("freedoom1.wad"), [&](QDialog& dialog) {
        ChooseFirstMap(dialog);
        // No converter was put into home and no "Cannot start" is answered, so with this click
        // none is started and the log alone is left to show.
        Click(dialog, "CBExecuteVostran");
        Click(dialog, "OkBtn");
    });
    QWidget* log = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (log = window.findChild<QWidget*>("TextFileWindow")) != nullptr && log->isVisible(); }, 30'000));
    EXPECT_TRUE(log->windowTitle().contains(FromPath(home / "A.LOG")));
    const auto& text = Child<QPlainTextEdit>(*log);
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_TRUE(text.toPlainText().contains("\n*** Create Flats & Textures List\n*** Convert Things\n"));
    EXPECT_TRUE(IsOpen("a"));
}

}  // namespace
}  // namespace df::kelvor
