/*
 * Takes the logic of an imported DOOM level through the second editor's INF dialog, visiting each
 * item, line and page as a user would. The first round only looks and must leave the logic exactly
 * as it was. The second presses Update wherever it is enabled and may change nothing but blanks.
 */
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "kelvor/level/lev_file.h"
#include "kelvor/wadimport/tests/import_fixture.h"
#include "skarn/inf/ui/inf_editor.h"
#include "tests/support/ui/driver.h"

namespace df {
namespace {

using ImportedLogic = kelvor::ImportTest;

// Pressing Update may change the blanks of a line, so the words are compared.
TEST_F(ImportedLogic, SurvivesEveryItemLineAndPageOfTheSecondEditor) {
    Import(FreedoomWad("freedoom2.wad"), "MAP01");
    skarn::AppState app;
    skarn::CSkarnDoc document(app);
    document.Level() = skarn::ReadLev(FormatLEV(level, progress));
    document.m_pProject.SetInfText(inf);
    // A copy, since the dialog changes the document's own logic when it is accepted.
    const skarn::CInfFile before = document.Inf();
    ASSERT_GT(before.m_pItems.size(), 10);

    for (const bool update : {false, true}) {
        QWidget& editor = *skarn::CInfEditorDlg::Open(document, nullptr);
        ShowAndActivate(editor);
        auto& items = Child<QComboBox>(editor, "m_itemCombo");
        auto& lines = Child<QTreeWidget>(editor);
        auto& sheet = Child<QTabWidget>(editor);
        // The Down key moves to the next item as a user would, and the assertion proves that the
        // key press arrived. Without it the loop could visit the same item again and again
        // unnoticed.
        for (int item = 0; item < items.count(); ++item, QTest::keyClick(&items, Qt::Key_Down)) {
            ASSERT_EQ(items.currentIndex(), item);
            for (int row = 0; row < lines.topLevelItemCount(); ++row) {
                lines.setCurrentItem(lines.topLevelItem(row));
                if (update && Child(editor, "Update").isEnabled()) Click(editor, "Update");
            }
            for (int page = 0; page < sheet.count(); ++page) sheet.setCurrentIndex(page);
        }
        Click(editor, "IDOK");
        if (!update) {
            EXPECT_EQ(document.Inf(), before);
        }
    }
    EXPECT_EQ(SplitWords(WriteInf(document.Inf(), "")), SplitWords(WriteInf(before, "")));
}

}  // namespace
}  // namespace df
