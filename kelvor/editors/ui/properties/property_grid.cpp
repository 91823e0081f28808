/*
 * Shows labelled texts in a table of two columns and lets the second one be edited. The
 * constructor fills every cell with an item, so the other methods can use items without checking
 * for null, provided the row exists. The current cell is kept in the value column, which lets
 * typing or Enter start an edit there.
 */
#include "kelvor/editors/ui/properties/property_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace df::kelvor {
namespace {

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kHeaderHeight = 6;  // just a grip for sizing the columns

}  // namespace

PropertyGrid::PropertyGrid(int rows, QWidget* parent) : QTableWidget(rows, 2, parent) {
    setHorizontalHeaderLabels({"", ""});
    horizontalHeader()->setFixedHeight(kHeaderHeight);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    // Qt does not let rows go below the minimum section size, which may be more than the font's
    // height plus 3.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 3);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    // A double click is not among the triggers, so the owner of the grid can decide what it does.
    setEditTriggers(AnyKeyPressed | SelectedClicked);

    for (int row = 0; row < rows; ++row) {
        auto* label = new QTableWidgetItem;
        // Enabled but neither selectable nor editable, so the labels cannot be typed over.
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().window());
        setItem(row, kLabelColumn, label);
        setItem(row, kValueColumn, new QTableWidgetItem);
    }
    GoToRow(0);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // GoToRow changes the current cell and brings the signal here once more, now with the
        // value column, where it ends.
        if (column == kLabelColumn) GoToRow(row);
    });
}

void PropertyGrid::SetLabel(int row, const QString& label) {
    item(row, kLabelColumn)->setText(label);
    resizeColumnToContents(kLabelColumn);
}

QString PropertyGrid::Text(int row) const {
    return item(row, kValueColumn)->text();
}

void PropertyGrid::SetText(int row, const QString& text) {
    item(row, kValueColumn)->setText(text);
}

void PropertyGrid::GoToRow(int row) {
    setCurrentCell(row, kValueColumn);
}

void PropertyGrid::CloseCell() {
    // Closed editors linger, hidden, until the event loop deletes them.
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>()) {
        if (editor->isHidden()) continue;
        // Must come before closing, which by itself would drop the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QSize PropertyGrid::sizeHint() const {
    const int frame = 2 * frameWidth();
    return {columnWidth(kLabelColumn) + fontMetrics().horizontalAdvance("STORMFIN.WAX___") + frame,
            kHeaderHeight + verticalHeader()->length() + frame};
}

void PropertyGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Outside an edit Enter opens the current cell; during one the key goes on to the base class.
    if (enter && state() != EditingState) return edit(currentIndex());
    QTableWidget::keyPressEvent(event);
}

}  // namespace df::kelvor
