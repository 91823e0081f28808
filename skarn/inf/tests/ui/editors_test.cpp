/*
 * Drives the INF editor, its item dialog and the plain text editor through real clicks and keys,
 * then compares what the document holds. A test stores its logic in the project, opens an editor
 * on it, acts on pages and list, and presses OK, since the INF editor hands over its changes only
 * then. Answers to modal dialogs must be queued before the click that opens them, because that
 * click does not return until the dialog is closed. The map is played by the fixture, which sets
 * the edit mode and selection and sends the refresh signal.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "skarn/inf/ui/inf_editor.h"
#include "skarn/inf/ui/item_dialog.h"
#include "skarn/inf/ui/text_editor.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every kind of line, in the layouts of the main editor and its importer, with words that no list holds.
constexpr std::string_view kVariedLogic = R"(INF 1.0
items 4
/* a lift */
item: sector name: lift
 seq
  class: elevator move_floor
   SPEED: 20
   flags: 4
   event_mask: 65540
   stop:  0.00 hold
     message: 0 gone(2) set_bits 1 8
     page: 0 gone.voc
   stop: 5
     adjoin: 1 gone 1  hall 2
     texture: 1 0 gone
   sound: 2 0
    slave: gone
 seqend
item: LINE name: gone num: 2
 seq
  class: trigger switch1
   master: OFF
   event_mask: *
   entity_mask: *
    client: lift
    client: hall(1)
   text: 3
 seqend
item: sector name: hall
 seq
  class: teleporter chute
   target: gone
 seqend
item: level
 seq
   amb_sound: wind.voc 1 2 3
 seqend
)";

// A document with the sectors hall, lift and one without a name.
class InfEditor : public testing::Test {
protected:
    // The third sector stays nameless on purpose: tests select it to see how the editors treat a
    // sector that no INF line can refer to.
    InfEditor() {
        document.m_pProject = GridProject(3, 1);
        document.Level().m_pSectors[0].m_strName = "hall";
        document.Level().m_pSectors[1].m_strName = "lift";
        document.m_pProject.SetEntryText("HUM.VOC", "sound");
        document.m_pSelection = &selection;
    }

    // The logic goes in before the editor opens, as the editor fills its controls from the
    // project's INF.
    void Open(std::string_view logic) {
        document.m_pProject.SetInfText(logic);
        editor = CInfEditorDlg::Open(document, nullptr);
        ShowAndActivate(*editor);
    }

    // Mode and selection are both in place before the signal goes out, so a listener never sees
    // the one without the other.
    void SelectOnMap(EditMode mode, const Selection& items) {
        document.SetEditMode(mode);
        selection = items;
        emit document.PaneRefresh();
    }

    QTabWidget& Sheet() const { return Child<QTabWidget>(*editor); }
    // Looks up the current tab anew at each call, so a reference kept across ShowPage would still
    // mean the old page.
    QWidget& Page() const { return *Sheet().currentWidget(); }
    QTreeWidget& List() const { return Child<QTreeWidget>(*editor); }
    bool IsEnabled(const QString& button) const { return Child(*editor, button).isEnabled(); }
    // Reads the document's items, not the editor's, so changes show here only after OK. An index
    // out of range throws.
    const Lines& StoredLines(int item) const { return document.Inf().m_pItems.at(item).m_lines; }

    void ShowPage(InfPage page) const {
        QTabBar* tabs = Sheet().tabBar();
        // The value of InfPage doubles as the tab index, so the enum and the order of the tabs
        // must agree.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
    }

    // Scrolling comes first, because a row outside the viewport has a rectangle that a click there
    // would miss. The focus moves to the list as it would for a user, which ends the editing of a
    // field.
    void ClickRow(int row) const {
        List().scrollToItem(List().topLevelItem(row));
        List().setFocus();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                          List().visualItemRect(List().topLevelItem(row)).center());
    }

    // A plain click replaces the selection of the list; with Ctrl the entry is added to it or
    // taken out.
    void ClickEntry(const QString& name, const QString& text, Qt::KeyboardModifiers keys = {}) const {
        const auto& list = Child<QListWidget>(Page(), name);
        const QListWidgetItem* entry = list.findItems(text, Qt::MatchExactly).value(0);
        ASSERT_NE(entry, nullptr) << text.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualItemRect(entry).center());
    }

    // Steps with the arrow keys because textActivated, which the pages listen to, is sent for a
    // user's choice but not for setCurrentIndex. A missing entry has index -1 and fails here
    // instead of looping on without end.
    static void Pick(QComboBox& combo, int index) {
        ASSERT_GE(index, 0);
        while (combo.currentIndex() != index) {
            QTest::keyClick(&combo, combo.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    static void Pick(QWidget& owner, const QString& name, const QString& text) {
        auto& combo = Child<QComboBox>(owner, name);
        Pick(combo, combo.findText(text));
    }
    void ShowItem(int index) const { Pick(Child<QComboBox>(*editor, "m_itemCombo"), index); }

    // The document is built with a reference to the application state, so that member must stay
    // declared before it.
    AppState app;
    Selection selection;
    CSkarnDoc document{app};
    // Becomes null when the editor is destroyed, which is how tests see that it has closed.
    QPointer<QWidget> editor;
    ModalScript user;
};

// Builds an elevator and a trigger from nothing and compares the written INF, so every page's New
// button and the order of the lines are checked together.
TEST_F(InfEditor, BuildsALiftAndItsSwitchPageByPage) {
    Open("");
    EXPECT_FALSE(IsEnabled("Edit"));
    // Queued ahead of the click on New, which opens this dialog and waits for it.
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) {
        Pick(dialog, "sector", "lift");
        Click(dialog, "IDOK");
    });
    Click(*editor, "New");
    Pick(Page(), "class", "elevator move_floor");
    ClickEntry("event_mask", "Enter Sector");
    // Ctrl keeps the first entry selected; together the two bits give the 260 expected below.
    ClickEntry("event_mask", "Fire", Qt::ControlModifier);
    EXPECT_TRUE(Child<QAbstractButton>(Page(), "EventMaskSwitch").isChecked());
    Type(Page(), "speed", "20");

    ShowPage(InfPage::kStop);
    // The wait of this stop is left alone and comes out as "0 hold". The next one sets both
    // choices and comes out as "@16 3.5".
    Type(*Child<QComboBox>(Page()).lineEdit(), "0");
    Click(*editor, "New");
    Click(Page(), "relative");
    Type(*Child<QComboBox>(Page()).lineEdit(), "16");
    Click(Page(), "time");
    Type(Page(), "seconds", "3.5");
    Click(*editor, "New");

    ShowPage(InfPage::kMessage);
    // Sector 2 has no name, so it cannot receive a message and the editor refuses it. Wall 1 of
    // sector 0 then gives "hall(1)".
    SelectOnMap(EditMode::kWall, {{2, 1}});
    user.Answer("You must select a named sector.");
    Click(*editor, "Selection");
    SelectOnMap(EditMode::kWall, {{0, 1}});
    Click(*editor, "Selection");
    Type(Page(), "stop", "0");
    Click(Page(), "done");
    Click(*editor, "New");
    // The message was added behind the second stop; one step up puts it under the first, where the
    // expected text has it.
    Click(*editor, "Up");

    ShowPage(InfPage::kSound);
    Type(Page(), "number", "2");
    // The list shows the entry HUM.VOC in lower case, and that spelling goes into the line.
    ClickEntry("sounds", "hum.voc");
    Click(*editor, "New");

    ShowPage(InfPage::kTrigger);
    // The wall selected earlier is still the map's selection, so the dialog takes over "hall" and
    // the number 1 from it.
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) {
        Click(dialog, "Selection");
        Click(dialog, "IDOK");
    });
    Click(*editor, "New");
    Pick(Page(), "class", "trigger switch1");
    ClickEntry("entity_mask", "Player");
    // Only the first of these two sectors has a name, so a single client line, "lift", is
    // expected.
    SelectOnMap(EditMode::kSector, {{1}, {2}});
    Click(*editor, "Selection");
    // All edits so far are in the editor's working copy; the document is first touched by OK.
    EXPECT_FALSE(document.IsModified());
    Click(*editor, "IDOK");

    EXPECT_TRUE(document.IsModified());
    // The project is written as a GOB and read back, so the comparison covers what a saved file
    // would contain, down to its column widths and tabs.
    EXPECT_THAT(CDataProject::ReadGob(document.m_pProject.WriteGob("")).GetEntryText("SECBASE.INF"),
                testing::EndsWith(JoinLines(
                    {"items 2", "item: sector          name: lift      ", "\tseq", "\t\tclass:\televator move_floor",
                     "\t\tspeed:\t20", "\t\tevent_mask:\t260", "\t\tstop:\t0 hold", "\t\tmessage:\t0 hall(1) done",
                     "\t\tstop:\t@16 3.5", "\t\tsound:\t2 hum.voc", "\tseqend",
                     "item: line            name: hall       num:   1", "\tseq", "\t\tclass:\ttrigger switch1",
                     "\t\tentity_mask:\t2147483648", "\t\tclient:\tlift", "\tseqend"})));
}

// Guards against controls that write back what they were merely shown. Loading a page or moving
// the focus must not count as an edit, even for words that no list offers.
TEST_F(InfEditor, VisitingEveryItemLinePageAndControlChangesNothing) {
    Open(kVariedLogic);
    const CInfFile before = document.Inf();
    for (int item = 0; item < std::ssize(before.m_pItems); ++item) {
        ShowItem(item);
        for (int row = 0; row < List().topLevelItemCount(); ++row) ClickRow(row);
        for (int page = 0; page < Sheet().count(); ++page) {
            ShowPage(static_cast<InfPage>(page));
            // Giving each control the focus also takes it from the one before, which makes a line
            // edit report editingFinished although nothing was typed.
            for (QWidget* control : Page().findChildren<QWidget*>()) control->setFocus(Qt::TabFocusReason);
        }
    }
    Click(*editor, "IDOK");
    EXPECT_EQ(document.Inf(), before);
}

// Rebuilding a line from its page may change its blanks but must not lose or alter a word.
TEST_F(InfEditor, UpdateKeepsTheWordsOfEveryLine) {
    Open(kVariedLogic);
    const CInfFile before = document.Inf();
    int updates = 0;
    for (int item = 0; item < std::ssize(before.m_pItems); ++item) {
        ShowItem(item);
        for (int row = 0; row < List().topLevelItemCount(); ++row) {
            ClickRow(row);
            if (!IsEnabled("Update")) continue;
            Click(*editor, "Update");
            ++updates;
        }
    }
    // Without the count the test would also pass if Update were never enabled.
    EXPECT_EQ(updates, 11);
    Click(*editor, "IDOK");
    const std::string after = WriteInf(document.Inf(), "");
    // Words are compared instead of whole lines, because an update sets the separators anew.
    EXPECT_EQ(SplitWords(after), SplitWords(WriteInf(before, "")));
}

TEST_F(InfEditor, WritesOnlyWhatTheUserChanges) {
    Open(kVariedLogic);
    ClickRow(2);
    Type(Page(), "speed", "7");
    ShowItem(1);
    // A "*" is shown as every entry selected, ten in this list.
    EXPECT_EQ(Child<QListWidget>(Page(), "event_mask").selectedItems().size(), 10);
    // A plain click drops "lift" and chooses "hall". The line "hall(1)" is no name in the list, so
    // it stays, and the new line goes to the end.
    ClickEntry("client", "hall");
    // Unticking removes the whole event_mask line, not just its bits.
    Click(Page(), "EventMaskSwitch");
    EXPECT_TRUE(Child<QListWidget>(Page(), "event_mask").selectedItems().isEmpty());
    ShowItem(3);
    ClickRow(0);
    // Only the sound is replaced; the words "1 2 3" behind it stay in the rest field and are
    // written back.
    ClickEntry("sounds", "hum.voc");
    Click(*editor, "Update");

    ShowPage(InfPage::kElevator);
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) { Click(dialog, "IDOK"); });
    Click(*editor, "New");
    // The value 5 is not among the offered flags, so it can only come from typing.
    Type(*Child<QComboBox>(Page(), "flags").lineEdit(), "5");
    // Calling click() leaves the focus in the field, so editingFinished is not sent and OK itself
    // has to collect the typed text.
    Child<QAbstractButton>(*editor, "IDOK").click();

    EXPECT_THAT(Lines(StoredLines(0).begin(), StoredLines(0).begin() + 3),
                ElementsAre("class:\televator move_floor", "speed:\t7", "flags:\t4"));
    EXPECT_THAT(StoredLines(1), ElementsAre("class:\ttrigger switch1", "master:\tOFF", "entity_mask:\t*",
                                            "client:\thall(1)", "text:\t3", "client:\thall"));
    EXPECT_THAT(StoredLines(3), ElementsAre("amb_sound:\thum.voc 1 2 3"));
    EXPECT_THAT(StoredLines(4), ElementsAre("class:\televator basic", "flags:\t5"));
}

// The map and the editor work on the same INF while the editor is open, so renames, wall numbers
// and new items must reach it and survive OK.
TEST_F(InfEditor, FollowsWhatTheMapDoesWhileItIsOpen) {
    Open(kVariedLogic);
    // Row 8 is the adjoin line "1 gone 1  hall 2", whose fields now stand on the page.
    ClickRow(8);
    document.Level().m_pSectors[0].m_strName = "lobby";
    document.ChangeInf([](CInfFile& inf) {
        inf.RenameSector("hall", "lobby");
        // Wall 2 of the renamed sector becomes 3, while wall 1 of "gone" belongs to another sector
        // and stays.
        inf.RenumberWalls("lobby", 0, 1, true);
        inf.m_pItems.push_back({"sector", "new_lift"});
    });
    document.m_pProject.RenameLevel("ARC");
    // The empty selection does not matter here; the call is made for the refresh signal.
    SelectOnMap(EditMode::kObject, {});
    EXPECT_GE(Child<QComboBox>(Page(), "sector1").findText("lobby"), 0);
    // Writes the page's fields into the line. Had they not been reloaded, the old name and wall
    // number would return here.
    Click(*editor, "Update");
    Click(*editor, "IDOK");

    EXPECT_EQ(StoredLines(0)[8], "adjoin:\t1 gone 1 lobby 3 ");
    EXPECT_EQ(document.Inf().m_pItems.back().m_strName, "new_lift");
    EXPECT_EQ(document.Inf().m_strLevelName, "ARC");
    // The editor is destroyed some time after OK, so the test waits for that and for the working
    // copy to be released.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor == nullptr && document.m_pWorkInf == nullptr; }, 30'000));
}

TEST_F(InfEditor, DeletesALineAtOnceAndAnItemAfterAQuestion) {
    // Selected before opening, because the editor starts at the item of the selected sector:
    // "hall", a teleporter, hence the chute page.
    SelectOnMap(EditMode::kSector, {{0}});
    Open(kVariedLogic);
    EXPECT_EQ(Sheet().currentIndex(), static_cast<int>(InfPage::kChute));
    user.Answer("delete", QMessageBox::Yes);
    Click(*editor, "Delete");
    // On this row Delete asks first, and No keeps the item. Row 11, the slave line at the end,
    // goes without a question, which leaves the sound line last.
    ClickRow(1);
    EXPECT_FALSE(IsEnabled("Up"));
    user.Answer("delete", QMessageBox::No);
    Click(*editor, "Delete");
    ClickRow(11);
    EXPECT_FALSE(IsEnabled("Down"));
    Click(*editor, "Delete");
    Click(*editor, "IDOK");
    EXPECT_EQ(document.Inf().m_pItems.size(), 3);
    EXPECT_EQ(StoredLines(0).back(), "sound:\t2 0");
}

TEST_F(InfEditor, TheItemDialogKeepsAnUnlistedNameAndRefusesAWallThatIsNoNumber) {
    Open(kVariedLogic);
    SelectOnMap(EditMode::kSector, {{2}});
    ShowItem(1);
    user.Expect<CInfEditDlg>([&](CInfEditDlg& dialog) {
        // This answer is queued while the dialog is already running, since the message appears on
        // top of it.
        user.Answer("You must name the selected sector");
        Click(dialog, "Selection");
        Type(dialog, "wall", "one");
        user.Answer("Please enter an integer.");
        Click(dialog, "IDOK");
        // A refused number keeps the dialog open, so the user can correct it without starting
        // again.
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "wall", "3");
        Click(dialog, "IDOK");
    });
    Click(*editor, "Edit");
    // Cancelling New must not leave an empty item behind, which the count at the end confirms.
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) { Click(dialog, "IDCANCEL"); });
    Click(*editor, "New");
    Click(*editor, "IDOK");
    EXPECT_THAT(document.m_pProject.GetInfText(), HasSubstr("item: line            name: gone       num:   3"));
    EXPECT_EQ(document.Inf().m_pItems.size(), 4);
}

// A sector selected on the map has no wall, which a line item takes as -1.
TEST_F(InfEditor, TheItemDialogTakesTheWallOfASectorSelection) {
    Open(kVariedLogic);
    SelectOnMap(EditMode::kSector, {{1}});
    ShowItem(1);
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) {
        // Makes sure the dialog is in the state where the wall field counts before the selection
        // is taken over.
        EXPECT_EQ(Child<QComboBox>(dialog, "kind").currentText(), "line");
        Click(dialog, "Selection");
        EXPECT_EQ(Child<QLineEdit>(dialog, "wall").text(), "-1");
        Click(dialog, "IDOK");
    });
    Click(*editor, "Edit");
    Click(*editor, "IDOK");
    const CInfItem& item = document.Inf().m_pItems.at(1);
    EXPECT_EQ(item.m_strName, "lift");
    EXPECT_EQ(item.m_nNum, -1);
}

// The wall field is disabled for a sector item, but what it holds is still read and kept.
TEST_F(InfEditor, TheItemDialogKeepsTheWallThatTheDisabledFieldHolds) {
    Open(kVariedLogic);
    ShowItem(1);
    user.Expect<CInfEditDlg>([&](CInfEditDlg& dialog) {
        // The text is typed while the field is enabled; changing the kind then disables the field
        // but does not clear it.
        Type(dialog, "wall", "seven");
        Pick(dialog, "kind", "sector");
        EXPECT_FALSE(Child(dialog, "wall").isEnabled());
        user.Answer("Please enter an integer.");
        Click(dialog, "IDOK");
        EXPECT_TRUE(dialog.isVisible());
        // The field can be corrected only while it is enabled, so the kind goes back to line for a
        // moment.
        Pick(dialog, "kind", "line");
        Type(dialog, "wall", "7");
        Pick(dialog, "kind", "sector");
        Click(dialog, "IDOK");
    });
    Click(*editor, "Edit");
    EXPECT_EQ(Child<QComboBox>(*editor, "m_itemCombo").currentText(), "sector gone");
    // Opening the dialog again shows that the number was stored with the item and not just left in
    // the old field.
    user.Expect<CInfEditDlg>([](CInfEditDlg& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "wall").text(), "7");
        EXPECT_FALSE(Child(dialog, "wall").isEnabled());
        Click(dialog, "IDCANCEL");
    });
    Click(*editor, "Edit");
    Click(*editor, "IDOK");
    EXPECT_EQ(document.Inf().m_pItems.at(1).m_nNum, 7);
    // A sector item is written without its number, so the 7 lives on in the model but not in the
    // text.
    EXPECT_THAT(document.m_pProject.GetInfText(), HasSubstr("item: sector          name: gone      \r\n\tseq"));
}

TEST_F(InfEditor, AnotherEditorTakesItsPlaceWithoutItsChangesButWithItsPosition) {
    Open(kVariedLogic);
    editor->move(40, 50);
    // The window system may apply a move later, so the position is awaited before the editor is
    // closed and its place remembered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->pos() == QPoint(40, 50); }, 30'000));
    Type(Page(), "speed", "7");
    // Opening another editor closes this one at once and drops the typed speed, as the unchanged
    // INF text below shows.
    CTextEditorDlg::Open(document, TextMode::kGol, nullptr);
    EXPECT_EQ(editor, nullptr);
    EXPECT_EQ(document.m_pProject.GetInfText(), kVariedLogic);
    EXPECT_EQ(CInfEditorDlg::Open(document, nullptr)->pos(), QPoint(40, 50));
}

using TextEditor = InfEditor;

// Uses the INF fixture under a second name, which groups these tests in a suite of their own.
TEST_F(TextEditor, StoresEachTextInItsEntryByteForByte) {
    const std::tuple<TextMode, const char*, const char*> cases[] = {
        {TextMode::kInf, "INF Editor", "SECBASE.INF"}, {TextMode::kGol, "GOL Editor", "SECBASE.GOL"},
        {TextMode::kLvl, "LVL Editor", "JEDI.LVL"},    {TextMode::kMsg, "MSG Editor", "TEXT.MSG"},
        {TextMode::kVue, "VUE Editor", "SHIP.VUE"},    {TextMode::kLst, "LST Editor", "CUTS.LST"},
    };
    for (const auto& [mode, caption, entry] : cases) {
        // The entry name is passed in every case, though only VUE and LST texts are chosen by it.
        CTextEditorDlg* dialog = CTextEditorDlg::Open(document, mode, nullptr, {entry});
        EXPECT_EQ(dialog->windowTitle(), caption);
        auto& text = Child<QPlainTextEdit>(*dialog);
        text.selectAll();
        // Two bytes above 0x7f check that the text passes through as Latin-1, and the single "\n"
        // must be stored as "\r\n".
        text.insertPlainText(FromLatin1("item: level\n# \xa0\x84"));
        Click(*dialog, "IDOK");
        EXPECT_EQ(document.m_pProject.GetEntryText(entry), "item: level\r\n# \xa0\x84");
    }
    // The INF text was also parsed again: its one item line is now the whole model.
    EXPECT_EQ(document.Inf().m_pItems.size(), 1);
}

TEST_F(TextEditor, AsksBeforeItOverwritesANewerModelButNotAfterASave) {
    document.m_pProject.SetInfText(kVariedLogic);
    CTextEditorDlg* dialog = CTextEditorDlg::Open(document, TextMode::kInf, nullptr);
    // Writing lays out the INF anew, so its text differs from what the dialog loaded although its
    // meaning does not. No answer is queued, as no question may appear.
    document.m_pProject.WriteGob("");
    Click(*dialog, "IDOK");

    dialog = CTextEditorDlg::Open(document, TextMode::kInf, nullptr);
    document.ChangeInf([](CInfFile& inf) { inf.RenameSector("lift", "platform"); });
    // After No the dialog stays open with its text, so the same window can be confirmed again
    // below.
    user.Answer("overwrite", QMessageBox::No);
    Click(*dialog, "IDOK");
    EXPECT_EQ(document.Inf().m_pItems[0].m_strName, "platform");
    user.Answer("overwrite", QMessageBox::Yes);
    Click(*dialog, "IDOK");
    // The dialog still holds the text from before the rename, so overwriting brings the old name
    // back.
    EXPECT_EQ(document.Inf().m_pItems[0].m_strName, "lift");
}

}  // namespace
}  // namespace df::skarn
