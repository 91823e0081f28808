/*
 * Drives the property editors by simulated keys and clicks and checks what reaches the grid, the
 * level and the saved files. The helpers look up the editor of the current map mode at each call,
 * so after window.SwitchTo() the same calls go to another window. A typical test types into rows
 * with TypeInRow(), which leaves the cell open, and then commits with Key(Qt::Key_F2). Answers to
 * dialogs are queued before the key or click that raises them. F2 sent by Press() saves the level,
 * sent by Key() it commits the editor's rows.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "common/base/files.h"
#include "common/desktop/help.h"
#include "kelvor/editors/ui/properties/property_editor.h"
#include "kelvor/editors/ui/properties/property_grid.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// Indexed by the numeric value of Mode in Grid(), so the order has to follow that enumeration.
constexpr const char* kGridNames[] = {"SCEd", "WLEd", "VXEd", "OBEd"};

class PropertyEditorTest : public MapWindowTest {
protected:
    // Three sectors are needed: the tests reach up to SectorList[2] and expect two left after one
    // is deleted.
    PropertyEditorTest() { Open(GridLevel(3, 1)); }

    // Looked up afresh by the current mode; a reference kept across a change of mode still names
    // the former grid.
    PropertyGrid& Grid() const { return Child<PropertyGrid>(window, kGridNames[static_cast<int>(edit.MapMode)]); }
    QWidget& Editor() const { return *Grid().window(); }
    // simplified() turns line breaks into single blanks, so a logic of two lines compares as
    // "LOGIC: PLAYER EYE: TRUE".
    QString Memo() const { return Child<QPlainTextEdit>(Editor(), "OBSeq").toPlainText().simplified(); }

    // To the open cell, if there is one.
    void Key(Qt::Key key) const {
        // An open cell is a child widget that holds the editor window's focus; without one the
        // grid itself has to get the key.
        QTest::keyClick(Editor().focusWidget() != nullptr ? Editor().focusWidget() : &Grid(), key);
    }

    // As from the map: Tab, then down to the row. The cell is left open.
    void TypeInRow(int row, const QString& text) {
        Press(Qt::Key_Tab);
        for (int step = 0; step < row; ++step) Key(Qt::Key_Down);
        // The receiver is asked for again at each character, because the first one can open a cell
        // that takes over the focus. An empty text only moves to the row.
        for (const QChar character : text) QTest::keyClicks(Editor().focusWidget(), character);
    }

    std::string Saved(std::string_view extension) {
        Press(Qt::Key_F2);
        return ReadTextFile(LevelFile(edit, extension));
    }
};

TEST_F(PropertyEditorTest, NoDeadValuesAreCommittedAfterASectorIsDeletedOrObjectsAreLayered) {
    settings.ConfirmWallDelete = false;
    level.SectorList[1].Walls[0].Light = 7;
    Press(Qt::Key_W);
    Press(Qt::Key_Delete);
    dialogs.Answer("Delete SECTOR ?", QMessageBox::Yes);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Tab);
    // Sector 1 has moved down to index 0 and brought its wall light of 7 along. Values still shown
    // from the deleted sector would overwrite it here.
    Key(Qt::Key_F2);
    ASSERT_EQ(level.SectorList.size(), 2U);
    EXPECT_EQ(level.SectorList[0].Walls[0].Light, 7);

    TOB& object = level.ObjectList[0];
    object.X = 24;
    ASSERT_EQ(object.Sec, kNone);
    Press(Qt::Key_O);
    dialogs.Expect<QDialog>([](QDialog& checks) { checks.reject(); });
    Press(Qt::Key_F10);
    Press(Qt::Key_Tab);
    // F10 has given the object a sector in the meantime. A grid that still held the former kNone
    // would write it back over the 0.
    Key(Qt::Key_F2);
    EXPECT_EQ(object.Sec, 0);
}

TEST_F(PropertyEditorTest, TypedSectorWallAndVertexFieldsReachTheLEVFile) {
    // Sector 2 is selected beside the current sector 0, so the commit asks first and then writes
    // the typed name to both.
    edit.SCMultis = {2};
    TypeInRow(0, "hall");
    TypeInRow(6, "stone.bm");
    dialogs.Answer("Confirm Multiple Update ?", QMessageBox::Yes);
    Key(Qt::Key_F2);
    EXPECT_EQ(Editor().windowTitle(), "SC 0  hall");
    EXPECT_EQ(Grid().Text(6), "STONE.BM");
    EXPECT_EQ(level.SectorList[2].Name, "hall");

    Press(Qt::Key_Backspace);
    QWidget& sector_editor = Editor();
    window.SwitchTo(Mode::kWalls);
    EXPECT_TRUE(Editor().isVisible() && !sector_editor.isVisible());
    TypeInRow(3, "17");
    Click(Editor(), "SBCommit");
    window.SwitchTo(Mode::kVertices);
    TypeInRow(1, "-3.25");
    Key(Qt::Key_F2);

    const std::string file = Saved(".LEV");
    EXPECT_THAT(file, ContainsRegex("NAME +hall"));
    EXPECT_THAT(file, HasSubstr("STONE.BM"));
    EXPECT_THAT(file, ContainsRegex("LIGHT: +17"));
    EXPECT_THAT(file, ContainsRegex("Z: +-3.25"));
}

TEST_F(PropertyEditorTest, ARefusalKeepsTheTextAndOnlyItsOwnEscDiscardsIt) {
    const QSignalSpy back_to_map(qobject_cast<PropertyEditor*>(&Editor()), &PropertyEditor::Finished);
    TypeInRow(1, "dim");
    dialogs.Answer("Wrong value for Ambient");
    Key(Qt::Key_F2);
    // Bare releases, as the grid gets them when the press went to the message; they must not
    // discard "dim".
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F2}) QTest::keyRelease(&Grid(), key);
    EXPECT_EQ(Grid().Text(1), "dim");

    TypeInRow(5, "3");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Escape);
    EXPECT_EQ(back_to_map.count(), 3);
    EXPECT_EQ(Grid().Text(1), "20");
    EXPECT_EQ(Grid().Text(5), "0.00");
    EXPECT_FALSE(level.Modified);
}

TEST_F(PropertyEditorTest, EndOpensThePickerOnWhatIsBeingTyped) {
    TypeInRow(2, "64");
    dialogs.Expect<QDialog>([](QDialog& flags) {
        EXPECT_EQ(Child<QLabel>(flags, "Title").text(), "Sector Flag 1");
        // Row 1 adds the bit of value 2 to the typed 64, which gives 66 although nothing has been
        // committed yet.
        Child<QListWidget>(flags).item(1)->setSelected(true);
        Click(flags, "SBCommit");
    });
    Key(Qt::Key_End);
    EXPECT_EQ(Grid().Text(2), "66");
    Key(Qt::Key_F2);
    EXPECT_EQ(Child<QComboBox>(Editor(), "CBClass").itemText(1), "E. FLAG Exploding");

    TypeInRow(6, "");
    dialogs.Expect<QDialog>([](QDialog& picker) {
        EXPECT_EQ(picker.windowTitle(), "KELVOR Resource Picker");
        picker.reject();
    });
    Key(Qt::Key_Home);
    EXPECT_EQ(Grid().Text(6), "FLOOR.BM");
}

TEST_F(PropertyEditorTest, ForceCopiesAnUnchangedRowWhileSomethingIsSelected) {
    auto& force = Child<QAction>(Editor(), "ForceCurrentField");
    EXPECT_FALSE(force.isEnabled());
    level.SectorList[0].Ambient = 7;
    edit.SCMultis = {1};
    window.ShowChanges();
    TypeInRow(1, "");
    dialogs.Answer("Confirm Multiple Update ?", QMessageBox::Yes);
    force.trigger();
    EXPECT_EQ(level.SectorList[1].Ambient, 7);
}

TEST_F(PropertyEditorTest, TheChosenSlaveOrClientIsHighlighted) {
    level.SectorList[1].Name = "one";
    level.SectorList[2].Name = "two";
    // "two" is sector 2 and "one" sector 1, while "nowhere" names no sector and so clears the
    // highlight to kNone.
    level.SectorList[0].InfClasses = {{.IsElevator = true, .SubClass = "basic", .Slaves = {"two"}},
                                      {.SubClass = "toggle", .Slaves = {"nowhere", "one"}}};
    window.ShowChanges();
    EXPECT_EQ(edit.HighlightSC, 2);
    QTest::keyClick(&Child(Editor(), "CBClass"), Qt::Key_Down);
    EXPECT_EQ(Child<QLabel>(Editor(), "PanelSlaCli").text(), "client:");
    EXPECT_EQ(edit.HighlightSC, kNone);
    QTest::keyClick(&Child(Editor(), "CBSlaCli"), Qt::Key_Down);
    EXPECT_EQ(edit.HighlightSC, 1);
}

TEST_F(PropertyEditorTest, DoomNumbersAreExplainedInTheStatusLine) {
    // The keys have leading zeros, so a typed 9 has to find 09 and a typed 1 has to find 001.
    ReplaceFile(DataFile(settings, "DOOMDATA.KLV"), "[Sector_Types]\n09=secret\n[LineDef_Actions]\n001=a door\n");
    level.DOOMLevel = true;
    dynamic_cast<PropertyEditor&>(Editor()).SetRowLabels();
    EXPECT_EQ(Grid().item(14, 0)->text(), "WAD TYPE");
    const auto meaning = [&](const QString& number) {
        TypeInRow(14, number);
        Key(Qt::Key_End);
        return Panel("PanelText");
    };
    EXPECT_EQ(meaning("9"), "secret");
    window.SwitchTo(Mode::kWalls);
    EXPECT_EQ(meaning("1"), "a door");
    EXPECT_EQ(meaning("2"), "Undefined Linedef Action!");
}

TEST_F(PropertyEditorTest, AnObjectFromTheCatalogueBecomesAGeneratorInTheOFile) {
    window.SwitchTo(Mode::kObjects);
    dialogs.Expect<QDialog>([](QDialog& selector) {
        Child<QComboBox>(selector).setCurrentText("Imperial Troops");
        auto& objects = Child<QListWidget>(selector);
        objects.setCurrentItem(objects.findItems("STORMFIN", Qt::MatchStartsWith).at(0));
        Click(selector, "SBCommit");
    });
    // Runs second, on SBGen: by then the object picked through SBSel has already replaced the
    // logic in the memo.
    dialogs.Expect<QDialog>([this](QDialog& sequences) {
        EXPECT_EQ(Memo(), "LOGIC: TROOP");
        for (int step = 0; step < 3; ++step) QTest::keyClick(&Child(sequences, "SeqSpin"), Qt::Key_Up);
        Click(sequences, "OKBtn");
    });
    Click(Editor(), "SBSel");
    Click(Editor(), "SBGen");
    TypeInRow(5, "90");
    Key(Qt::Key_F2);

    EXPECT_EQ(level.ObjectList[0].Generator, 1);
    const std::string file = Saved(".O");
    EXPECT_THAT(file, HasSubstr("SPR: STORMFIN.WAX"));
    EXPECT_THAT(file, ContainsRegex("CLASS: SPRITE .*YAW: 90.00.*LOGIC: +GENERATOR STORM1.*MAX_ALIVE"));
}

TEST_F(PropertyEditorTest, OnlyAPickedClassOrObjectReplacesTheLogic) {
    level.ObjectList[0].Seq = {"my own logic"};
    window.SwitchTo(Mode::kObjects);
    TypeInRow(0, "");
    dialogs.Expect<QDialog>([](QDialog& classes) { Click(classes, "CancelBtn"); });
    Key(Qt::Key_End);
    // Commits without an object having been picked, which must leave the logic as it was.
    dialogs.Expect<QDialog>([](QDialog& selector) { Click(selector, "SBCommit"); });
    Click(Editor(), "SBSel");
    EXPECT_EQ(Memo(), "my own logic");

    dialogs.Expect<QDialog>([](QDialog& classes) { Click(classes, "OKBtn"); });
    Key(Qt::Key_End);
    EXPECT_EQ(Memo(), "LOGIC: PLAYER EYE: TRUE");
}

TEST_F(PropertyEditorTest, ALevelWithoutObjectsHasNothingToCommit) {
    level.ObjectList.clear();
    window.SwitchTo(Mode::kObjects);
    EXPECT_FALSE(Grid().isEnabled());
    // No dialog is queued for these clicks, and none of them may change the level.
    for (const char* button : {"SBGen", "SBSel", "SBCommit"}) Click(Editor(), button);
    EXPECT_FALSE(level.Modified);
}

TEST_F(PropertyEditorTest, EachStartsClearOfTheMainWindowAndHasItsHelp) {
    Lines topics;
    for (const Mode mode : {Mode::kSectors, Mode::kWalls, Mode::kVertices, Mode::kObjects}) {
        window.SwitchTo(mode);
        const QWidget& map = Child(window, "Map");
        const QRect covered = Editor().geometry() & window.geometry();
        // The editor may overlap the map's drawing area, but the overlap must not begin on the
        // controls around it. Both rectangles are in screen coordinates, hence mapToGlobal().
        EXPECT_TRUE(covered.isEmpty() || QRect(map.mapToGlobal(QPoint()), map.size()).contains(covered.topLeft()));
        Key(Qt::Key_F1);
        topics.push_back(ToLatin1(Child<HelpViewer>(Editor()).Topic()));
    }
    EXPECT_THAT(topics, ElementsAre("kelvor_help_SCeditor", "kelvor_help_WLeditor", "kelvor_help_VXeditor",
                                    "kelvor_help_OBeditor"));
}

TEST_F(PropertyEditorTest, PlaceAndStayOnTopLastUntilTheNextStart) {
    Child<QAction>(Editor(), "StayOnTop").trigger();
    // Changing a window flag hides the window in Qt, so it has to be on the screen again before it
    // is resized.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor(), 30'000));
    // Whether a window manager grants the focus to keys that were only simulated depends on its timing.
    QApplication::setActiveWindow(&Editor());
    Editor().resize(301, 402);
    QApplication::setActiveWindow(&window);

    // A second window on the same workspace plays the next start; its editor must come up with the
    // size left by the first.
    TMapWindow next(workspace);
    auto& editor = dynamic_cast<PropertyEditor&>(*Child(next, "SCEd").window());
    editor.ShowBesideOwner();
    EXPECT_EQ(editor.size(), QSize(301, 402));
    EXPECT_TRUE(editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
}  // namespace df::kelvor
