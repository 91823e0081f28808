/*
 * Shows the entries as rows of a list and lets the user move them by four buttons or by dragging.
 * Both ways end in OrderList::Move, which alone decides whether a move is allowed and keeps row 0
 * in its place. Each row carries the entry's original index as item data, which travels with the
 * row when it moves. Order reads these indices from top to bottom, so the entries themselves are
 * never touched here.
 */
#include "kelvor/editors/ui/inf/reorder_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include <utility>

#include "common/base/numbers.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/hints.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/editors/ui/inf/inf_controls.h"
#include "kelvor/editors/ui/spin_boxes.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

// A list in columns whose rows, all but the first, can be dragged onto one another.
class OrderList : public QListWidget {
public:
    explicit OrderList(QWidget* parent) : QListWidget(parent) {
        setFont(FixedFont());
        setWrapping(true);
        setResizeMode(Adjust);
        setTextElideMode(Qt::ElideLeft);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    // Divides the width of the viewport evenly among the columns. The size hints are fixed
    // numbers, so this has to run again after each resize, which is why the column count is kept.
    // It must be at least 1, as it is a divisor.
    void SetColumns(int columns) {
        columns_ = columns;
        const QSize cell(viewport()->width() / columns_, fontMetrics().height() + 2);
        for (int row = 0; row < count(); ++row) item(row)->setSizeHint(cell);
    }

    // Refuses row 0 at either end, a missing row (-1) and a target past the end, so callers may
    // pass unchecked rows. The item lands exactly at row to in both directions, because the
    // insertion counts rows after the removal: in A B C D, moving 1 to 3 leaves A C D, and
    // inserting at 3 gives A C D B.
    void Move(int from, int to) {
        if (from < 1 || to < 1 || to >= count() || to == from) return;
        insertItem(to, takeItem(from));
        setCurrentRow(to);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QListWidget::resizeEvent(event);
        SetColumns(columns_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        QListWidget::mousePressEvent(event);
        dragged_ = event->button() == Qt::LeftButton ? indexAt(event->pos()).row() : -1;
    }

    // The base class is not called, since its own handling would change the selection while a row
    // is being dragged.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (dragged_ < 1) return;
        const int target = DropRow(event->pos());
        viewport()->setCursor(target >= 1 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        viewport()->unsetCursor();
        // The exchange ends the drag even when Move refuses the target, so a later release cannot
        // move the same row again.
        Move(std::exchange(dragged_, -1), DropRow(event->pos()));
    }

private:
    // The free space after the last row stands for the last place.
    int DropRow(QPoint at) const {
        if (!viewport()->rect().contains(at)) return -1;
        if (const QModelIndex under = indexAt(at); under.isValid()) return under.row();
        return at.x() >= visualItemRect(item(count() - 1)).left() ? count() - 1 : -1;
    }

    int columns_ = 1;
    // The row where the left button went down. With -1 or 0 nothing is dragged.
    int dragged_ = -1;
};

namespace {

struct MoveButton {
    const char* name;
    const char* icon;
    const char* hint;
    int (*target)(int row, int last);
};

// Each target function works out the new row from the current and the last one without checking
// it. Up from row 1 gives 0 and Down from the last row gives the row count, and Move refuses both.
constexpr MoveButton kMoveButtons[] = {
    {"SpeedButtonTop", "order_top", "Top|Bring this item: to the top of the INF file", [](int, int) { return 1; }},
    {"SpeedButtonUp", "order_up", "Up|Bring this item: one up in the INF file", [](int row, int) { return row - 1; }},
    {"SpeedButtonDown", "order_down", "Down|Bring this item: one down in the INF file",
     [](int row, int) { return row + 1; }},
    {"SpeedButtonBottom", "order_bottom", "Bottom|Bring this item: to the bottom of the INF file",
     [](int, int last) { return last; }},
};

}  // namespace

TINFReorder::TINFReorder(QWidget* owner, const std::vector<InfEntry>& entries)
    : QDialog(owner), LBOrderItems(Named<OrderList>("LBOrderItems", this)) {
    setWindowTitle("INF Reordering");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetHint(LBOrderItems, "Use the buttons or drag and drop to reorder the items as you like");
    for (int entry = 0; entry < CountOf(entries); ++entry) {
        LBOrderItems->addItem(FromLatin1(entries[entry].title));
        // The original index, which Order reads back.
        LBOrderItems->item(entry)->setData(Qt::UserRole, entry);
    }

    auto* bar = new ButtonBar(this);
    for (const MoveButton& button : kMoveButtons) {
        // The capture by reference stays valid after the loop because it refers to an element of
        // the static table.
        bar->AddIconButton(button.name, button.icon, button.hint, [this, &button] {
            const int row = LBOrderItems->currentRow();
            LBOrderItems->Move(row, button.target(row, LBOrderItems->count() - 1));
        });
    }
    QSpinBox* columns = SpinBox("SEColumns", {.lowest = 1, .highest = 4, .value = 2}, this);
    SetHint(columns, "Change the number of columns displayed in the window");
    connect(columns, &QSpinBox::valueChanged, LBOrderItems, &OrderList::SetColumns);
    // The spin box got its value before the connection was made, so the first column count has to
    // be passed on by hand.
    LBOrderItems->SetColumns(columns->value());
    bar->addSpacing(16);
    bar->addWidget(new QLabel("Columns ", this));
    bar->addWidget(columns);
    bar->addWidget(OkAndCancel(this, "OKBtn", "CancelBtn"), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(LBOrderItems);
    layout->addWidget(NewHintPanel(this));
    resize(LBOrderItems->fontMetrics().averageCharWidth() * 112, LBOrderItems->fontMetrics().height() * 30);
}

// With four entries, moving the last one to the top gives 0, 3, 1, 2: the position is the new
// place, the number is the old one.
std::vector<int> TINFReorder::Order() const {
    std::vector<int> order;
    order.reserve(LBOrderItems->count());
    for (int row = 0; row < LBOrderItems->count(); ++row)
        order.push_back(LBOrderItems->item(row)->data(Qt::UserRole).toInt());
    return order;
}

}  // namespace df::kelvor
