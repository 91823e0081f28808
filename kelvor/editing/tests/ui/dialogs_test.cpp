/*
 * Operates the editing dialogs as a user would, with typed keys, clicks and double clicks, and
 * compares the widgets, the level and the files with what should come of it. A ModalScript gets
 * its answers before the action that opens the box, because a modal box holds up the calling code
 * until it is closed. The query and small dialog suites share the level and edit state of
 * EditingTest, while the text editor suite works on files in a temporary folder.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "common/base/files.h"
#include "kelvor/editing/tests/editing_fixture.h"
#include "kelvor/editing/ui/find_window.h"
#include "kelvor/editing/ui/level_editor_window.h"
#include "kelvor/editing/ui/query_window.h"
#include "kelvor/editing/ui/small_text_editor.h"
#include "kelvor/editing/ui/stat_window.h"
#include "kelvor/toolkit/ui/resource_picker.h"
#include "tests/support/hostile_system.h"
#include "tests/support/locations.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using QueryWindow = EditingTest;

TEST_F(QueryWindow, StaysOpenOnItsPageUntilTheSwitchedOnCriteriaHaveHits) {
    edit.MapMode = Mode::kWalls;
    Wall(1, 3).MidTx.Name = "brick.bm";
    TQueryWindow query(workspace, nullptr);
    ShowAndActivate(query);
    EXPECT_FALSE(Child(query, "RGResults").isEnabled() || Child(query, "CBSearch").isEnabled() ||
                 Child(query, "CB_WLV_Layer").isEnabled());

    ModalScript script;
    script.Answer("Changing map mode is not allowed!");
    Child<QTabWidget>(query).setCurrentIndex(0);
    EXPECT_EQ(Child<QTabWidget>(query).currentIndex(), 1);

    // The flag value is typed but its check box stays unticked, so ToCriterion returns nothing for
    // it and it has no part in the search.
    Type(query, "CB_WLV_Flag2", "off");
    Click(query, "CB_WL_MidTexture");
    Type(query, "CB_WLV_MidTexture", "bri");
    EXPECT_EQ(Child<QLineEdit>(query, "CB_WLV_MidTexture").text(), "BRI");
    // BRI is only the beginning of brick.bm, so the operator chosen at first finds nothing. LIKE,
    // set further down, accepts a beginning.
    script.Answer("No Hits !");
    QTest::keyClick(&Child(query, "CB_WLV_MidTexture"), Qt::Key_Return);
    EXPECT_TRUE(query.isVisible());

    Child<QComboBox>(query, "CB_WLO_MidTexture").setCurrentText("LIKE");
    Click(query, "OKBtn");
    EXPECT_EQ(query.result(), QDialog::Accepted);
    EXPECT_THAT(edit.WLMultis, ElementsAre(SectorItem{1, 3}));
}

TEST_F(QueryWindow, SubtractingSearchesTheMultiselection) {
    Sector(1).Name = "lift1";
    edit.SCMultis = {1, 2};
    TQueryWindow query(workspace, nullptr);
    ShowAndActivate(query);
    Click(query, "RGResults1");
    const auto& search = Child<QCheckBox>(query, "CBSearch");
    EXPECT_TRUE(search.isChecked() && !search.isEnabled());
    Click(query, "CB_SC_Name");
    // The list starts with no row chosen, so Down goes from -1 to row 0, which is lift1.
    QTest::keyClick(&Child(query, "CB_SCV_Name"), Qt::Key_Down);
    Click(query, "OKBtn");
    EXPECT_THAT(edit.SCMultis, ElementsAre(2));
}

TEST_F(QueryWindow, ADoubleClickPicksAValue) {
    workspace.settings.ProgramDir = SourceDataFolder();
    edit.MapMode = Mode::kObjects;
    TQueryWindow query(workspace, nullptr);
    ShowAndActivate(query);
    auto& data = Child<QLineEdit>(query, "CB_OBV_Data");
    Child<QComboBox>(query, "CB_OBV_Class").setCurrentText("SAFE");
    QTest::mouseDClick(&data, Qt::LeftButton);
    // SAFE puts its value in without opening a picker, so no script is needed yet.
    EXPECT_EQ(data.text(), "SAFE");

    ModalScript script;
    Child<QComboBox>(query, "CB_OBV_Class").setCurrentText("SOUND");
    script.Expect<TResourcePicker>([](QDialog& picker) { picker.reject(); });
    QTest::mouseDClick(&data, Qt::LeftButton);
    EXPECT_EQ(data.text(), "SAFE");

    script.Expect<QDialog>([](QDialog& picker) {
        Child<QListWidget>(picker).setCurrentRow(0);
        Click(picker, "SBCommit");
    });
    auto& difficulty = Child<QSpinBox>(query, "CB_OBV_Difficulty");
    // The spin box leaves clicks to the edit field inside it, where QueryRow has its event filter,
    // so the double click has to go there. Row 0 of the picker gives -3.
    QTest::mouseDClick(&Child<QLineEdit>(difficulty), Qt::LeftButton);
    EXPECT_EQ(difficulty.value(), -3);
}

using SmallDialogs = EditingTest;

TEST_F(SmallDialogs, FindOffersTheSortedNamesAndNothingWithoutAny) {
    TFindWindow empty(level, nullptr);
    empty.accept();
    EXPECT_EQ(empty.FindSectorName(), "");

    Sector(0).Name = "Lift";
    Sector(2).Name = "door1";
    TFindWindow find(level, nullptr);
    find.reject();
    EXPECT_EQ(find.FindSectorName(), "");
    find.accept();
    // door1 comes before Lift although 'L' has the lower character code, so the order disregards
    // case.
    EXPECT_EQ(find.FindSectorName(), "door1");
}

TEST_F(SmallDialogs, TheHeaderChangesOnOKAndKeepsAParallaxThatIsNoNumber) {
    // Cancel goes first because both passes share one level: after OK, Modified would already be
    // set.
    for (const bool ok : {false, true}) {
        TLevelEditorWindow header(level, nullptr);
        ShowAndActivate(header);
        Type(header, "ED_LEV_PALETTE", "JABSHIP.PAL");
        Type(header, "ED_LEV_PARALLAX1", "512.5");
        Type(header, "ED_LEV_PARALLAX2", "");
        Click(header, ok ? "BNOk" : "BNCancel");
        EXPECT_EQ(level.Modified, ok);
        EXPECT_EQ(level.LEV_PALETTE, ok ? "JABSHIP.PAL" : "SECBASE.PAL");
    }
    EXPECT_TRUE(level.LEV_PARALLAX1 == 512.5 && level.LEV_PARALLAX2 == 1024 && level.O_VERSION == "1.1");
}

TEST_F(SmallDialogs, StatisticsShowOnlyWhatIsLoaded) {
    const auto shown = [&] {
        const TStatWindow window(level, nullptr);
        EXPECT_GT(Child<QLabel>(window, "PanelDSKMAX").text().toLongLong(), 0);
        QStringList texts;
        for (const char* name : {"PanelWL", "PanelOB", "PanelMaxX", "PanelMinY", "PanelMaxY", "PanelMaxL"}) {
            texts << Child<QLabel>(window, name).text();
        }
        return texts.join('|');
    };
    // Three rooms of four walls make 12, and three widths of 16 make 48.
    EXPECT_EQ(shown(), "12|1|48.00| 0.00|16.00|0");
    level.ObjectsLoaded = false;
    EXPECT_EQ(shown(), "12|N/A|48.00| 0.00|16.00|0");
    level.LevelLoaded = false;
    EXPECT_EQ(shown(), "N/A|N/A|N/A|N/A|N/A|N/A");
}

TEST(SmallTextEditor, KeepsItsEditsAndTheOldFileUntilACommitSucceeds) {
    const TemporaryFolder folder;
    // QTextDocument::toPlainText turns the no-break space A0 into a plain space, so this byte
    // shows whether the editor keeps the text as it is.
    const std::string original = "MSG\t1.0\r\n\xA0\xE9\x85\r\n\r\n";
    // The file is created in lower case and opened in upper case, and the commits must reach the
    // existing one.
    ReplaceFile(folder / "text.msg", original);
    TSmallTextEditor editor(folder / "TEXT.MSG", nullptr);
    ShowAndActivate(editor);
    auto& memo = Child<QPlainTextEdit>(editor);
    QTest::keyClicks(&memo, "new ");
    // The condition is a temporary that lives until the call ends, so it holds while F2 tries to
    // write.
    const auto commit_fails_under = [&](const auto& /*condition*/) {
        ModalScript script;
        script.Answer("text.msg");
        QTest::keyClick(&memo, Qt::Key_F2);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(ReadTextFile(folder / "text.msg"), original);
    };
    commit_fails_under(ReadOnlyFolder(folder.Location()));
    ShowAndActivate(editor);
    commit_fails_under(FullDisk());

    ShowAndActivate(editor);
    QTest::keyClick(&memo, Qt::Key_F2);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(ReadTextFile(folder / "text.msg"), "new " + original);
}

TEST(SmallTextEditor, TheFontDialogStartsFromTheFontInUse) {
    const TemporaryFolder folder;
    TSmallTextEditor editor(folder / "A.TXT", nullptr);
    ShowAndActivate(editor);
    // fontInfo gives the family really in use, which can differ from the one asked for.
    const QString family = Child(editor, "Memo").fontInfo().family();
    ModalScript script;
    script.Expect<QFontDialog>([](QDialog& fonts) { fonts.accept(); });
    Click(editor, "SpeedButtonFont");
    EXPECT_EQ(Child(editor, "Memo").fontInfo().family(), family);
}

TEST(SmallTextEditor, CreatesAMissingFileOnCommitButNotOnEscape) {
    const TemporaryFolder folder;
    // Escape comes first, so that the FindFile check at the start of the second pass shows that it
    // left no file.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F2}) {
        EXPECT_FALSE(FindFile(folder / "A.TXT"));
        TSmallTextEditor editor(folder / "A.TXT", nullptr);
        ShowAndActivate(editor);
        QTest::keyClicks(&Child(editor, "Memo"), "a");
        QTest::keyClick(&Child(editor, "Memo"), key);
        EXPECT_FALSE(editor.isVisible());
    }
    EXPECT_EQ(ReadTextFile(folder / "A.TXT"), "a\r\n");
}

}  // namespace
}  // namespace df::kelvor
