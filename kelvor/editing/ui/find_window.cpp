/*
 * Offers the sorted sector names in a list and returns the chosen one after OK or a double click.
 */
#include "kelvor/editing/ui/find_window.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editing/query.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

TFindWindow::TFindWindow(const Level& level, QWidget* owner)
    : QDialog(owner), LBSectorNames(Named<QListWidget>("LBSectorNames")) {
    setWindowTitle("Find Sector by Name");
    LBSectorNames->addItems(FromLatin1(SortedSectorNames(level)));
    // With no names there is no row 0, so no item becomes current.
    LBSectorNames->setCurrentRow(0);
    connect(LBSectorNames, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBSectorNames);
    QDialogButtonBox* buttons = OkAndCancel(this, "OKBtn", "CancelBtn");
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    resize(320, 360);
}

std::string TFindWindow::FindSectorName() const {
    const QListWidgetItem* chosen = LBSectorNames->currentItem();
    // Cancelling leaves the row chosen, so the result is checked as well as the item.
    return result() == Accepted && chosen != nullptr ? ToLatin1(chosen->text()) : std::string();
}

}  // namespace df::kelvor
