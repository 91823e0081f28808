/*
 * Shows level names in a modal list and returns the chosen row. The rows are added in the order of
 * level_names, so a row number is also an index into it.
 */
#include "skarn/app/ui/levels_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {

int CLevelsDlg::Choose(const Lines& level_names, QWidget* parent) {
    const ScopedCursor arrow(Qt::ArrowCursor);
    CLevelsDlg dialog(level_names, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.list_->currentRow() : 0;
}

CLevelsDlg::CLevelsDlg(const Lines& level_names, QWidget* parent)
    : QDialog(parent), list_(Named<QListWidget>("Levels", this)) {
    setWindowTitle("Levels");
    list_->addItems(FromLatin1(level_names));
    // Preselected, so that OK without a choice returns 0. This needs at least one name, as an
    // empty list has no current row.
    list_->setCurrentRow(0);
    auto* text = new QLabel(
        "You have opened a GOB file with multiple Dark Forces levels. In the list box you must select the level you "
        "want to view in Skarn.",
        this);
    text->setWordWrap(true);
    auto* ok = Named<QPushButton>("IDOK", "&Ok", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The double click has already made its row the current one, which is what Choose reads.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 2, 1);
    layout->addWidget(text, 0, 1, Qt::AlignTop);
    layout->addWidget(ok, 1, 1, Qt::AlignRight);
}

}  // namespace df::skarn
