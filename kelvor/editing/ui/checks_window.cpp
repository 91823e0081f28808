/*
 * Shows the report of the checks as a list and tells the caller which faulty item to go to. Each
 * list row has the same number as its line in report_, so ChosenItem can look the item up by row.
 * Goto is enabled only while the chosen line has such an item.
 */
#include "kelvor/editing/ui/checks_window.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/qt_text.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

// The headings and a scroll bar.
constexpr int kListColumns = 72;
constexpr int kListRows = 22;

}  // namespace

TChecksWindow::TChecksWindow(std::vector<ReportLine> report, QWidget* owner)
    : QDialog(owner), report_(std::move(report)), LBChecks(Named<QListWidget>("LBChecks")) {
    setWindowTitle("Consistency Checks");
    LBChecks->setFont(FixedFont());
    LBChecks->setUniformItemSizes(true);
    const QFontMetrics metrics = LBChecks->fontMetrics();
    LBChecks->setMinimumSize(metrics.horizontalAdvance(QString(kListColumns, '=')), metrics.height() * kListRows);
    for (const ReportLine& line : report_) LBChecks->addItem(FromLatin1(line.text));

    QDialogButtonBox* buttons = OkAndCancel(this, "BNGoto", "CancelBtn");
    BNGoto = buttons->button(QDialogButtonBox::Ok);
    BNGoto->setText("Goto");
    BNGoto->setDefault(true);
    BNGoto->setEnabled(false);
    connect(LBChecks, &QListWidget::currentRowChanged, this, [this] { BNGoto->setEnabled(ChosenItem().has_value()); });
    // A click on a disabled button does nothing in Qt, so a double click on a line without an item
    // leaves the dialog open.
    connect(LBChecks, &QListWidget::itemDoubleClicked, BNGoto, &QPushButton::click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBChecks);
    layout->addWidget(buttons);
    LBChecks->setFocus();
}

std::optional<FaultyItem> TChecksWindow::ChosenItem() const {
    // The row is -1 while no line is chosen, which the null check covers.
    const ReportLine* line = ItemAt(report_, LBChecks->currentRow());
    return line != nullptr ? line->item : std::nullopt;
}

}  // namespace df::kelvor
