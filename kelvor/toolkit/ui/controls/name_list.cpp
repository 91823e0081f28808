/*
 * Shows names in a list where row n stands for names_[n], so questions about the selection are
 * answered from the stored bytes and not from the text on screen. Clicks and keys start a
 * single-shot timer, which turns several of them into one Picked signal; Mark and Choose do not
 * start it. A drag carries just a pointer to its list, and a filter on the target accepts it only
 * from the list that the filter was made for.
 */
#include "kelvor/toolkit/ui/controls/name_list.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

#include "common/base/numbers.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {
namespace {

constexpr char kMimeType[] = "application/x-kelvor-selection";

// A drag carries no names: it stands for the selection of its list, and means nothing to another process.
class DraggedSelection : public QMimeData {
public:
    explicit DraggedSelection(const NameList* source) : list(source) { setData(kMimeType, {}); }

    const NameList* list;
};

// A child of the source list: it goes when the list goes, and parent() tells whose drags it takes.
class DropFilter : public QObject {
public:
    DropFilter(NameList* source, std::function<bool()> accepts, std::function<void()> dropped)
        : QObject(source), accepts_(std::move(accepts)), dropped_(std::move(dropped)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
        // Enter, move and drop events all derive from QDropEvent, so one cast serves the three.
        // Data of another type, as from another process, gives null and is refused.
        const auto* dragged = dynamic_cast<const DraggedSelection*>(static_cast<QDropEvent*>(event)->mimeData());
        event->setAccepted(dragged != nullptr && dragged->list == parent() && accepts_());
        // The command may ask questions, which have to wait until the drag has let go of the mouse.
        if (type == QEvent::Drop && event->isAccepted()) QTimer::singleShot(0, this, dropped_);
        // Refused drags are held back as well, so the target's own drop handling does not see
        // them.
        return true;
    }

private:
    std::function<bool()> accepts_;
    std::function<void()> dropped_;
};

}  // namespace

NameList::NameList(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    pick_.setSingleShot(true);
    // With its interval of zero the timer fires once the waiting events are handled. By then the
    // list may be hidden or its selection gone, hence the test.
    connect(&pick_, &QTimer::timeout, this, [this] {
        if (isVisible() && selectionModel()->hasSelection()) emit Picked();
    });
}

void NameList::SetNames(Lines names) {
    // The rows go before names_ changes and come back after it. In the other order a shorter list
    // would leave rows without a name.
    clear();
    names_ = std::move(names);
    QStringList texts;
    texts.reserve(CountOf(names_));
    for (const std::string& name : names_) texts.append(FromMessage(name));
    addItems(texts);
}

Lines NameList::SelectedNames() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectedIndexes()) rows.push_back(index.row());
    // The selection model gives its indexes in no promised order, so they are sorted into that of
    // the list.
    std::ranges::sort(rows);
    Lines names;
    for (const int row : rows) names.push_back(names_[row]);
    return names;
}

std::string NameList::SelectedName() const {
    const Lines names = SelectedNames();
    return names.empty() ? "" : names.front();
}

void NameList::Mark(const std::function<bool(std::string_view)>& matches, QItemSelectionModel::SelectionFlag change) {
    QItemSelection runs;
    for (int row = 0; row < count(); ++row) {
        const int first = row;
        while (row < count() && matches(names_[row])) ++row;
        if (row > first) runs.select(model()->index(first, 0), model()->index(row - 1, 0));
    }
    selectionModel()->select(runs, change);
}

bool NameList::Choose(std::string_view name) {
    const auto found = std::ranges::find_if(names_, [&](const std::string& held) { return EqualsNoCase(held, name); });
    if (found == names_.end()) return false;
    setCurrentRow(static_cast<int>(found - names_.begin()), QItemSelectionModel::ClearAndSelect);
    return true;
}

void NameList::DropOnto(QWidget* target, std::function<bool()> accepts, std::function<void()> dropped) {
    setDragEnabled(true);
    target->setAcceptDrops(true);
    target->installEventFilter(new DropFilter(this, std::move(accepts), std::move(dropped)));
}

void NameList::PopUp(QMenu& menu) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, &menu,
            [this, &menu](QPoint position) { menu.popup(viewport()->mapToGlobal(position)); });
}

void NameList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) QListWidget::mousePressEvent(event);
}

void NameList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // Starts even when the selection is unchanged, so clicking the selected name picks it again. A
    // key has to change the selection to do so.
    if (event->button() == Qt::LeftButton) pick_.start();
}

void NameList::keyPressEvent(QKeyEvent* event) {
    const QItemSelection before = selectionModel()->selection();
    QListWidget::keyPressEvent(event);
    if (selectionModel()->selection() != before) pick_.start();
}

QStringList NameList::mimeTypes() const {
    return {kMimeType};
}

QMimeData* NameList::mimeData(const QList<QListWidgetItem*>&) const {
    // The drag takes ownership of this object. The items are not needed, since the receiver can
    // ask the list for its selection.
    return new DraggedSelection(this);
}

// A move would take the items out of the list.
void NameList::startDrag(Qt::DropActions) {
    QListWidget::startDrag(Qt::CopyAction);
}

}  // namespace df::kelvor
