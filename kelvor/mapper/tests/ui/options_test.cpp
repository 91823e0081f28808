/*
 * Works the options dialog and the external tools dialog as a user would, and compares the
 * settings in memory with those read back from disk. A test queues what to do in a dialog first
 * and then clicks the button that opens it; steps queued inside a running dialog answer the
 * messages and choosers it opens itself. No level is opened here, so the map shows plain
 * background.
 */
#include <gmock/gmock.h>

#include <QColorDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "kelvor/workspace/settings_file.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Options : public MapWindowTest {
protected:
    // The click returns once the dialog is closed, so checks after this call see the final
    // settings, while checks inside it see those of the open dialog.
    void UseOptions(std::function<void(QDialog&)> use) {
        dialogs.Expect<QDialog>(std::move(use));
        Click(window, "SpeedButtonOptions");
    }

    // The control, with its page brought to the front.
    template <typename Control = QWidget>
    static Control& Shown(QDialog& options, const char* name) {
        auto& control = Child<Control>(options, name);
        auto& pages = Child<QTabWidget>(options);
        for (int page = 0; page < pages.count(); ++page) {
            // A control on a hidden page is not visible and could not be clicked like one on
            // screen.
            if (pages.widget(page)->isAncestorOf(&control)) pages.setCurrentIndex(page);
        }
        return control;
    }

    // Just queues the choice; the test still has to click SpeedButtonXTools. The lambda copies its
    // values because it runs after this function has returned.
    void RunTool(int number, const QString& parameters) {
        dialogs.Expect<QDialog>([=](QDialog& tools) {
            Child<QListWidget>(tools, "LBExtTools").setCurrentRow(number);
            Type(tools, "EDParameters", parameters);
            Click(tools, "OKBtn");
        });
    }

    Settings Stored() const { return ReadSettings(settings.ProgramDir); }
};

TEST_F(Options, OKAppliesAndStoresEverythingOrNothing) {
    UseOptions([&](QDialog& options) {
        Click(Shown(options, "CBWallSplit"));
        Click(Shown(options, "RBOncePerSession"));
        Click(Shown(options, "CBLaunchDF"));
        Type(Shown(options, "EDVxScale"), "9");
        Type(Shown(options, "EDBigObDimMax"), "2.5");
        dialogs.Answer("'2.5' is not a valid integer value");
        Click(options, "OKBtn");
        // One bad number holds back the whole dialog: VxScale stays 6 although its 9 was valid.
        // The dialog stays open with the 9 still typed in, and the second OK stores it together
        // with the 25.
        EXPECT_TRUE(settings.ConfirmWallSplit && settings.VxScale == 6 && Stored().ConfirmWallSplit);

        Type(options, "EDBigObDimMax", "25");
        dialogs.ChooseFile(settings.ProgramDir / "DARK.PIF");
        Click(Shown(options, "EDVOC2WAVBrowse"));
        Click(options, "OKBtn");
    });
    for (const Settings& result : {settings, Stored()}) {
        EXPECT_TRUE(!result.ConfirmWallSplit && result.ConfirmWallExtrude && result.LaunchDF);
        EXPECT_EQ(std::tuple(result.BackupMethod, result.VxScale, result.BigObDimMax), std::tuple(1, 9, 25));
        EXPECT_EQ(result.VOC2WAVPath, settings.ProgramDir / "DARK.PIF");
    }
}

TEST_F(Options, TypedToolsStayInTheDialogWhenTheyCannotBeWritten) {
    const Path labels = DataFile(settings, "external.kvl");
    const Lines before = ReadLines(labels);
    UseOptions([&](QDialog& options) {
        Type(Shown(options, "MemoLabels"), "Mine");
        {
            // The folder is locked for this block alone, so that the second OK can write the same
            // text without typing it again.
            const ReadOnlyFolder locked(labels.parent_path());
            dialogs.Answer("Cannot create file");
            Click(options, "OKBtn");
        }
        EXPECT_EQ(ReadLines(labels), before);
        Click(options, "OKBtn");
    });
    EXPECT_THAT(ReadLines(labels), ElementsAre("Mine"));
}

TEST_F(Options, TheDiscIsChosenFromTheFolderList) {
    settings.DFCDLetter = settings.ProgramDir;
    UseOptions([](QDialog& options) {
        auto& folders = Child<QListWidget>(options, "EDCDFolderList");
        folders.setCurrentRow(folders.count() - 1);
        // Return enters the folder of the selected row, here the last one, KLVDATA.
        QTest::keyClick(&folders, Qt::Key_Return);
        Click(options, "OKBtn");
    });
    EXPECT_EQ(Stored().DFCDLetter, settings.ProgramDir / "KLVDATA");
    EXPECT_EQ(Stored().DFInstalledDir, installation.GameDir());
}

TEST_F(Options, AColourShowsAtOnceAndOnlyOKKeepsIt) {
    // In both rounds the map shows the new colour while the dialog is open. Cancel then has to
    // bring the map back to 0 and leave 0 on disk; the order matters, as OK changes the starting
    // colour.
    for (const auto& [button, result] : {std::pair("CancelBtn", 0), std::pair("OKBtn", 0x030201)}) {
        UseOptions([&, button = button](QDialog& options) {
            dialogs.Expect<QColorDialog>([](QColorDialog& colours) {
                colours.setCurrentColor({1, 2, 3});
                colours.accept();
            });
            Shown<QListWidget>(options, "LBColors2").setCurrentRow(0);
            Click(options, "BNChangeBrush");
            EXPECT_EQ(ColourAt({}), 0x030201);
            Click(options, button);
        });
        EXPECT_EQ(ColourAt({}), result);
        EXPECT_EQ(Stored().ColBack, result);
    }
}

TEST_F(Options, TheDesktopButtonsCanBePressedTwice) {
    UseOptions([](QDialog& options) {
        // Two of the buttons come twice, and still one entry of each name may exist afterwards.
        // The buttons act at once, so Cancel does not take the entries back.
        for (const char* name : {"BitBtnGrpStart", "BitBtnRegKVP", "BitBtnRegLFD", "BitBtnGrpStart", "BitBtnRegKVP"}) {
            Click(Shown(options, name));
        }
        Click(options, "CancelBtn");
    });
    const Path entries = UserDataFolder() / "applications";
    EXPECT_THAT(FileNames(entries), ElementsAre("kelvor-formats.desktop", "kelvor-help.desktop", "kelvor-kvp.desktop",
                                                "kelvor-lfd.desktop", "kelvor.desktop"));
    EXPECT_THAT(ReadTextFile(entries / "kelvor-kvp.desktop"), HasSubstr(settings.ProgramDir.string() + "/kelvor\" %f"));
    EXPECT_THAT(ReadTextFile(UserConfigFolder() / "mimeapps.list"), HasSubstr("project=kelvor-kvp.desktop"));
}

TEST_F(Options, ToolsEnteredThereAreStartedWithoutAShell) {
    WriteScript(settings.ProgramDir / "my tool", "started");
    UseOptions([](QDialog& options) {
        Shown<QPlainTextEdit>(options, "MemoLabels").setPlainText("Absent\nMine\nWithout a command");
        Shown<QPlainTextEdit>(options, "MemoCommands").setPlainText("no-such-tool\n\"my tool\" -x");
        Click(options, "OKBtn");
    });
    // Labels and commands belong together by row. Row 0 names a program that does not exist, and
    // row 2 has a label but no command.
    for (const auto& [number, message] : {std::pair(0, "Cannot start no-such-tool"), {2, "List index out of bounds"}}) {
        RunTool(number, "");
        dialogs.Answer(message);
        Click(window, "SpeedButtonXTools");
    }
    RunTool(1, "\"a b\" $HOME;");
    Click(window, "SpeedButtonXTools");
    // The quotes keep "a b" together, and $HOME; arrives as typed, which a shell would have
    // expanded and cut at the semicolon.
    EXPECT_EQ(AwaitText(settings.ProgramDir / "started"), "[-x][a b][$HOME;]");

    std::filesystem::remove(DataFile(settings, "external.kvn"));
    // Here the message comes before the tools dialog, so it is queued first, unlike in the loop
    // above.
    dialogs.Answer("Problem : check the External Tools settings");
    RunTool(0, "");
    Click(window, "SpeedButtonXTools");
}

}  // namespace
}  // namespace df::kelvor
