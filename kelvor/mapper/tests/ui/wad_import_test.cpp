#include <gmock/gmock.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "common/base/ini_file.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

class WadImportWindow : public MapWindowTest {
protected:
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
        QTest::mouseClick(maps.viewport(), Qt::LeftButton, {}, maps.visualItemRect(maps.item(0)).center());
    }

    // The dialog keeps its check boxes from the last import.
    static void TurnOff(QDialog& dialog, const QString& check_box) {
        if (Child<QCheckBox>(dialog, check_box).isChecked()) Click(dialog, check_box);
    }

    // Whether the map window shows the project of that name.
    bool IsOpen(const QString& project) const {
        return window.windowTitle().endsWith("/" + project + ".kvp : SECTORS", Qt::CaseInsensitive);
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
    std::filesystem::create_symlink(wad, home / "my games/doom.wad; x");
    NewProject("a", wad, [](QDialog& dialog) {
        Type(dialog, "ED_Doom", "dropped");
        Click(dialog, "CBShowLog");
        Click(dialog, "CancelBtn");
    });
    EXPECT_FALSE(level.LevelLoaded);

    NewProject("b", wad, [this](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "ED_Doom").text(), "");
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom", FromPath(home / "my games/doom.wad; x"));
        Type(dialog, "ED_VSTSwitches", "/a  /b");
        Click(dialog, "OkBtn");
    });
    EXPECT_THAT(AwaitText(home / "B/started"),
                testing::StartsWith("[/a][/b][doom_res.lst][" + (home / "my games/doom.wad; x").string() + "]"));
}

TEST_F(WadImportWindow, AConverterThatCannotStartIsReportedAndTheLevelOpens) {
    const Path wad = FreedoomWad("freedoom1.wad");
    NewProject("a", wad, [&](QDialog& dialog) {
        ChooseFirstMap(dialog);
        Type(dialog, "ED_Doom", FromPath(wad));
        Click(dialog, "CBShowLog");
        dialogs.Answer("Cannot start " + FromPath(home / "vostran"));
        Click(dialog, "OkBtn");
    });
    EXPECT_TRUE(window.windowTitle().endsWith("/A.KVP : SECTORS"));
}

TEST_F(WadImportWindow, AMainWadThatIsMissingOrNoWadIsReportedAndTheConverterNotStarted) {
    WriteScript(home / "vostran", "started");
    ReplaceFile(home / "notes.wad", "A text, not a WAD");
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
    QTest::qWait(500);
    for (const char* project : {"A", "B", "C"}) EXPECT_FALSE(FindFile(home / project / "started")) << project;
}

// The converter waits for a sign from the test, so that the level must open while it runs. Every ending but success
// is told: the real converter refuses a switch that does not begin with / or . as a third file name.
TEST_F(WadImportWindow, TheConverterRunsWhileTheLevelOpensAndEveryOtherEndingIsReported) {
    const Path wad = FreedoomWad("freedoom1.wad");
    const Path vostran = BuiltProgram("vostran");
    const struct {
        QString name;
        std::string end;
        QString switches;
        QString words;
    } cases[] = {
        {"a", "exit 1", "", "VOSTRAN could not read doom_res.lst or the main WAD\n" + FromPath(wad)},
        {"b", "exit 2", "", "errors.lst in the project folder\n" + FromPath(home / "B")},
        {"c", "exec '" + vostran.string() + "' \"$@\"", "-v",
         "VOSTRAN refused its command line\n" + FromPath(home / "vostran") + " -v doom_res.lst " + FromPath(wad) +
             "\nso the level has no graphics"},
        {"d", "exit 7", "/v", "VOSTRAN ended with the status 7"},
        {"e", "kill -SEGV $$", "", "VOSTRAN stopped before it finished"},
    };
    for (const auto& [name, end, switches, words] : cases) {
        ReplaceFile(home / "vostran", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.02; done\n" + end + "\n");
        std::filesystem::permissions(home / "vostran", std::filesystem::perms::owner_all);
        NewProject(name, wad, [&](QDialog& dialog) {
            ChooseFirstMap(dialog);
            Type(dialog, "ED_Doom", FromPath(wad));
            Type(dialog, "ED_VSTSwitches", switches);
            TurnOff(dialog, "CBShowLog");
            Click(dialog, "OkBtn");
        });
        EXPECT_TRUE(IsOpen(name));

        bool told = false;
        dialogs.Expect<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), "KELVOR Mapper - NEW Project");
            EXPECT_TRUE(box.text().contains(words)) << box.text().toStdString();
            told = true;
            box.accept();
        });
        ReplaceFile(home / name.toUpper().toStdString() / "go", "");
        EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 30'000)) << name.toStdString();
    }
}

TEST_F(WadImportWindow, TheLogIsShownInAWindowOfItsOwnWhenTheDesktopHasNoProgramForIt) {
    const DesktopOpener desktop(home / "desktop", 3);
    NewProject("a", FreedoomWad("freedoom1.wad"), [&](QDialog& dialog) {
        ChooseFirstMap(dialog);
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
