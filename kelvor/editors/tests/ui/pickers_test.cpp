/*
 * Drives the pickers as a user would. A test queues a script for the next modal dialog and then
 * calls the function under test, which blocks until the script has ended that dialog. What comes
 * back is the text for the field, so the cases compare texts, including those that must return
 * untouched.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "common/base/files.h"
#include "kelvor/editors/ui/field_pickers.h"
#include "tests/support/expectations.h"
#include "tests/support/locations.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

class Pickers : public testing::Test {
protected:
    Pickers() { InstallData(program_dir.Location()); }

    // Clicks those lines of the next picker's list and ends it with the key.
    void WillClick(std::vector<int> lines, Qt::Key key) {
        dialogs.Expect<QDialog>([lines, key](QDialog& picker) {
            auto& list = Child<QListWidget>(picker);
            for (const int line : lines) {
                list.scrollToItem(list.item(line));
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(line)).center());
            }
            QTest::keyClick(&list, key);
        });
    }

    QString EditFlags(const QString& text, const Path& list = "sc_flag1.klv") {
        return EditFlagValue(nullptr, settings, text, list, "Flags");
    }

    // Declared ahead of the settings, whose initializer reads its location; members are built in
    // this order, before the constructor body installs the data.
    TemporaryFolder program_dir;
    Settings settings{.ProgramDir = program_dir.Location()};
    ModalScript dialogs;
};

TEST_F(Pickers, EveryFlagListTogglesTheClickedBitsAndKeepsTheOthers) {
    for (const char* list :
         {"sc_flag1.klv", "sc_flag2.klv", "sc_flag3.klv", "wl_flag1.klv", "wl_flag2.klv", "wl_flag3.klv"}) {
        WillClick({0, 1}, Qt::Key_Return);
        EXPECT_EQ(EditFlags("1073741829", list), "1073741830") << list;
    }
    WillClick({1}, Qt::Key_Escape);
    EXPECT_EQ(EditFlags("$5"), "$5");
}

TEST_F(Pickers, TextsThatCannotBeShownComeBackUnchanged) {
    dialogs.Answer("Wrong value for Flag");
    EXPECT_EQ(EditFlags("x"), "x");
    dialogs.Answer("Flag must be >= 0");
    EXPECT_EQ(EditFlags("-1"), "-1");
    EXPECT_TRUE(ErrorOf([&] { EditFlags("1", "none.klv"); }).starts_with("Cannot open file "));
    dialogs.Answer("Wrong Object Class");
    EXPECT_EQ(PickObjectClass(nullptr, settings, "THING"), "THING");
    // No entry stands for 9, so the picker has no choice to give and the text stays.
    WillClick({}, Qt::Key_F2);
    EXPECT_EQ(PickDifficulty(nullptr, "9"), "9");
}

TEST_F(Pickers, ClassAndDifficultyStartOnTheTextAndReturnTheChoice) {
    WillClick({}, Qt::Key_F2);
    EXPECT_EQ(PickObjectClass(nullptr, settings, "sprite"), "SPRITE");
    WillClick({4}, Qt::Key_Enter);
    EXPECT_EQ(PickObjectClass(nullptr, settings, "SAFE"), "3D");
    // The lost plus sign shows that the picker was accepted, as a cancel would return "+2".
    WillClick({}, Qt::Key_F2);
    EXPECT_EQ(PickDifficulty(nullptr, "+2"), "2");
    WillClick({1}, Qt::Key_F2);
    EXPECT_EQ(PickDifficulty(nullptr, "2"), "-2");
}

}  // namespace
}  // namespace df::kelvor
