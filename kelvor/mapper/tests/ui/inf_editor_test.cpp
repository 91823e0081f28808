/*
 * Works the INF editor through its window: typing, quick keys, the template writer, counting,
 * reordering and closing. The fixture opens a level with an INF file and presses I, so a test
 * begins in the open editor with the header shown. The editor holds the text in memory, one entry
 * at a time in the memo; F2 writes it, and Saved reads it back from the disk. Dialogs are queued
 * before the action that opens them.
 */
#include <gmock/gmock.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "common/base/files.h"
#include "kelvor/editors/ui/inf/inf_warning.h"
#include "kelvor/editors/ui/inf/inf_window.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/hostile_system.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr const char* kCloseQuestion = "File has changed.";

class InfEditorTest : public MapWindowTest {
protected:
    InfEditorTest() {
        Level named = GridLevel(3, 1);
        named.SectorList[0].Name = "Lift";
        named.SectorList[2].Name = "Door1";
        Open(named);
        // An empty path selects the editor built into the window.
        settings.INFEditorPath.clear();
        // The count of 9 is wrong on purpose, as the file has three items; it shows later whether
        // a recount took place. Entry 0 is the header, and the items follow as 1 to 3.
        ReplaceFile(LevelFile(edit, ".INF"),
                    "INF 1.0\nITEMS 9\nitem: sector name: Lift\nseq\nclass: elevator basic\nseqend\n"
                    "item: level\nseq\nseqend\nitem: line name: Lift num: 2\nseq\nseqend\n");
        Press(Qt::Key_I);
    }

    void ShowEntry(int entry) {
        // Setting the index from code does not emit activated, the signal of a user's choice, so
        // it is emitted by hand.
        items.setCurrentIndex(entry);
        emit items.activated(entry);
    }

    void TypeAtEnd(const QString& text) {
        memo.moveCursor(QTextCursor::End);
        QTest::keyClicks(&memo, text);
    }

    std::string OnDisk() const { return ReadTextFile(LevelFile(edit, ".INF")); }

    // A save that fails shows as well, since the text comes from the disk and not from the memo.
    std::string Saved() {
        QTest::keyClick(&memo, Qt::Key_F2);
        return OnDisk();
    }

    // The choice is the number of the button in its group. The value matters for choice 2, which
    // takes the count from the user.
    void Recalc(int choice, int value = 0) {
        dialogs.Expect<QDialog>([=](QDialog& dialog) {
            Click(*Child<QButtonGroup>(dialog).button(choice));
            Child<QSpinBox>(dialog).setValue(value);
            Click(dialog, "OKBtn");
        });
        Click(editor, "SpeedButtonRecalc");
    }

    TINFWindow& editor = Child<TINFWindow>(window);
    QComboBox& items = Child<QComboBox>(editor, "CBItems");
    QPlainTextEdit& memo = Child<QPlainTextEdit>(editor, "MemoItem");
};

TEST_F(InfEditorTest, QuickKeysAndListsTypeIntoTheFileAndTheLevelFollows) {
    ShowEntry(1);
    memo.find("basic");
    QTest::keyClick(&memo, Qt::Key_End);
    QTest::keyClick(&memo, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(&memo, "8");
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_M, Qt::ControlModifier);
    // The first name in the list is Door1, although Lift is the first sector: the list does not
    // follow the order of the level.
    emit Child<QComboBox>(editor, "CBSecList").textActivated(Child<QComboBox>(editor, "CBSecList").itemText(0));
    QTest::keyClicks(&memo, " ");
    QTest::keyClick(&memo, Qt::Key_N, Qt::ControlModifier);
    // Changing the entry takes the typed lines over and lays them out, with a stop below its class
    // and a message below its stop.
    ShowEntry(2);

    EXPECT_THAT(Saved(), HasSubstr("item: sector  name: Lift\r\n  seq\r\n    class: elevator basic\r\n      stop: 8\r\n"
                                   "        message: Door1 next_stop\r\n  seqend\r\n \r\n"));
    // Saving also updates the level and the sector editor beside the map, which now shows the
    // class of the lift.
    EXPECT_TRUE(level.SectorList[0].Elevator && level.Modified);
    EXPECT_EQ(Child<QComboBox>(*Child(window, "SCEd").window(), "CBClass").currentText(), "E. basic");

    // The sector list file exists as long as the editor is open and goes when it closes.
    EXPECT_TRUE(FindFile(LevelFile(edit, ".$SF")));
    Click(editor, "SpeedButtonExit");
    EXPECT_FALSE(editor.isVisible() || FindFile(LevelFile(edit, ".$SF")));
}

TEST_F(InfEditorTest, TheTemplateWriterAddsAnItemThatIsThenCounted) {
    dialogs.Expect<QDialog>([](QDialog& writer) {
        Child<QComboBox>(writer, "CBSectors").setCurrentText("Door1");
        Child<QComboBox>(writer, "CBElevators").setCurrentText("elevator door");
        Child<QSpinBox>(writer, "SpinEDStop").setValue(2);
        Click(writer, "CBSpeed");
        // The rows are bits of the mask: 1 + 4 + 512 = 517 for rows 0, 2 and 9. Two stops are
        // numbered 0 and 1 and get a message apiece.
        for (const int event : {0, 2, 9}) Child<QListWidget>(writer, "LBEventMask").item(event)->setSelected(true);
        Child<QListWidget>(writer, "LBSlaCli").item(1)->setSelected(true);
        Click(writer, "BNOk");
    });
    Click(editor, "SpeedButtonNewItem");
    EXPECT_EQ(items.currentText(), "item: sector  name: Door1");

    // With the sequence and the stops switched off, the writer yields a lone class line. It goes
    // in at the cursor, which the keys below put at the end of the line above seqend.
    dialogs.Expect<QDialog>([](QDialog& writer) {
        Click(writer, "CBSeq");
        Click(writer, "CBStop");
        Click(writer, "BNOk");
    });
    dialogs.Expect<TINFWarning>([](TINFWarning& warning) {
        // No class was chosen, which brings up the warning. Accepting it unchanged leaves the line
        // in the text.
        EXPECT_EQ(Child<QLineEdit>(warning, "EDReplaced").text(), "    class: ??");
        Click(warning, "OKBtn");
    });
    QTest::keyClick(&memo, Qt::Key_Up);
    QTest::keyClick(&memo, Qt::Key_End);
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ControlModifier);
    Recalc(0);

    EXPECT_THAT(Saved(),
                HasSubstr(JoinLines({"items 4", " ", "item: sector  name: Door1", "  seq", "    class: elevator door",
                                     "      event_mask: 517", "      speed: 10", "      stop: 0", "        message: 0",
                                     "      stop: 1", "        message: 1", "      slave: Lift", "    class: ??",
                                     "  seqend"})));
    EXPECT_TRUE(level.SectorList[2].Elevator);
}

TEST_F(InfEditorTest, DeletingSparesTheHeaderAndEachWayOfCountingWorks) {
    dialogs.Answer("You cannot delete the header !");
    Click(editor, "SpeedButtonDeleteItem");
    ShowEntry(3);
    Click(editor, "SpeedButtonDeleteItem");
    EXPECT_EQ(items.currentText(), "item: level");
    Recalc(2, 12);
    EXPECT_THAT(Saved(), HasSubstr("items 12\r\n"));

    ShowEntry(2);
    // Two items are left, and the third is typed into the entry of the second. A count of 3 shows
    // that typed items count too.
    memo.appendPlainText("item: level\nseq\nseqend");
    Recalc(1);
    EXPECT_THAT(Saved(), HasSubstr("items 3\r\n"));
}

TEST_F(InfEditorTest, ItemsAreReorderedByButtonsAndByDraggingBelowTheHeader) {
    dialogs.Expect<QDialog>([](QDialog& dialog) {
        auto& list = Child<QListWidget>(dialog);
        const auto place = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
        const auto drag = [&](int row, QPoint to) {
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, place(row));
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
        };
        // Row 0 is the header, so neither of the first two drags changes the order. The third
        // drops the sector below the last row, which puts it at the end, where Down cannot move it
        // further.
        drag(0, place(2));
        drag(2, place(0));
        drag(1, place(3) + QPoint(0, 60));
        Click(dialog, "SpeedButtonDown");
        // Row 2 is now the line item. Top puts it right below the header, and Up must not take it
        // any higher.
        list.setCurrentRow(2);
        Click(dialog, "SpeedButtonTop");
        Click(dialog, "SpeedButtonUp");
        Click(dialog, "OKBtn");
    });
    Click(editor, "SpeedButtonReorder");
    EXPECT_THAT(Saved(), ContainsRegex("ITEMS 9.*item: line.*item: level.*item: sector.*elevator basic"));
}

TEST_F(InfEditorTest, ASecondCommandOrLeavingTheProjectAsksAboutUnsavedChanges) {
    TypeAtEnd("9");
    dialogs.Answer(kCloseQuestion, QMessageBox::Cancel);
    Press(Qt::Key_I);
    dialogs.Answer(kCloseQuestion, QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(level.LevelLoaded && memo.toPlainText().endsWith("ITEMS 99"));

    dialogs.Answer(kCloseQuestion, QMessageBox::No);
    Press(Qt::Key_I);
    // The refused closings kept the first 9 in the memo, and No dropped it: the file is read again
    // with ITEMS 9, so the new digit makes 91 and not 991.
    TypeAtEnd("1");
    // The path is taken while the project is open, since it derives from the edit state that
    // closing the window may reset.
    const Path file = LevelFile(edit, ".INF");
    dialogs.Answer(kCloseQuestion, QMessageBox::Yes);
    // Saving the INF modifies the level, which leads to a second question. No to that one does not
    // take back the INF already written.
    dialogs.Answer("Level has been modified", QMessageBox::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_THAT(ReadTextFile(file), HasSubstr("ITEMS 91\r\n"));
}

TEST_F(InfEditorTest, AFailedSaveKeepsTheFileTheChangesAndTheWindow) {
    const std::string before = OnDisk();
    TypeAtEnd("9");
    {
        const ReadOnlyFolder locked(edit.ProjectDir);
        dialogs.Answer("");
        EXPECT_EQ(Saved(), before);
        // Yes asks for a save, which fails again in the locked folder. The editor must then refuse
        // to close, or the changes would be lost.
        dialogs.Answer(kCloseQuestion, QMessageBox::Yes);
        dialogs.Answer("");
        EXPECT_FALSE(editor.close());
    }
    // The folder is writable again, and the text typed before both failures reaches the disk.
    EXPECT_THAT(Saved(), HasSubstr("ITEMS 99"));
}

TEST_F(InfEditorTest, ALevelWithoutAFileOrNamesStartsFromAHeader) {
    // The editor reads the file as it opens, so it is closed first, then loses its file and its
    // names and is opened again. Without names there is nothing to choose from, and the list is
    // disabled.
    editor.close();
    std::filesystem::remove(LevelFile(edit, ".INF"));
    for (TSECTOR& sector : level.SectorList) sector.Name.clear();
    dialogs.Answer("Cannot find Sector list file");
    Press(Qt::Key_I);
    EXPECT_FALSE(Child(editor, "CBSecList").isEnabled());
    EXPECT_THAT(Saved(), ContainsRegex("INF 1.0\r\nLEVELNAME .*items 0"));
}

}  // namespace
}  // namespace df::kelvor
