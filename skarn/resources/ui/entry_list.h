#pragma once

#include <QTreeWidget>

#include "common/base/text.h"

namespace df::skarn {

// The entries of a container, one to a row: the named columns, then "Offset" and "Size". A click below the last row
// leaves none selected, and so does one with Ctrl on the selected row.
class EntryList : public QTreeWidget {
public:
    EntryList(const QStringList& name_columns, QWidget* parent);

    void AppendRow(const Lines& cells);

    // -1 when there is none.
    int SelectedRow() const;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace df::skarn
