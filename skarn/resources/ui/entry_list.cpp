/*
 * A list of container entries with any number of name columns followed by two number columns. The
 * layout counts from the right, so it fits lists with one name column or several.
 */
#include "skarn/resources/ui/entry_list.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "common/desktop/qt_text.h"

namespace df::skarn {
namespace {

constexpr int kNumberColumns = 2;

void AlignNumbers(QTreeWidgetItem& row) {
    // Takes the last two columns: 1 and 2 in a row of three cells, 2 and 3 in a row of four. The
    // cells therefore have to be as many as the headers.
    for (int column = row.columnCount() - kNumberColumns; column < row.columnCount(); ++column) {
        row.setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace

EntryList::EntryList(const QStringList& name_columns, QWidget* parent) : QTreeWidget(parent) {
    setHeaderLabels(name_columns + QStringList{"Offset", "Size"});
    AlignNumbers(*headerItem());
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    header()->setDefaultSectionSize(fontMetrics().horizontalAdvance("00000000000"));
    header()->setStretchLastSection(false);
    // The last name column takes the spare width: column 0 of three, or column 1 of four.
    header()->setSectionResizeMode(columnCount() - kNumberColumns - 1, QHeaderView::Stretch);
}

void EntryList::AppendRow(const Lines& cells) {
    auto* row = new QTreeWidgetItem(FromLatin1(cells));
    AlignNumbers(*row);
    addTopLevelItem(row);
}

int EntryList::SelectedRow() const {
    // Rows are top-level items, so the index of the item is the number of the row.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

QSize EntryList::sizeHint() const {
    // Leaves one section more than there are columns, which gives the stretched name column room.
    return {(columnCount() + 1) * header()->defaultSectionSize(), 18 * fontMetrics().height()};
}

void EntryList::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so that a press on a row selects it as usual before empty space
    // is dealt with.
    QTreeWidget::mousePressEvent(event);
    if (itemAt(event->pos()) == nullptr) clearSelection();
}

}  // namespace df::skarn
