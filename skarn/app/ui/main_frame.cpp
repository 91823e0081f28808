/*
 * Runs the main window: it finds the handler for a command, keeps actions, titles and status panes
 * in step with the active window, and remembers its own place in the settings. Most of this hangs
 * on active_, which OnActiveWindowChanged alone sets; ActiveWindow and ActiveDocument are derived
 * from it, and FindHandler asks that window before the frame's own handlers. Changes in a document
 * or of the active window lead to UpdateControls, which asks the rules of every action again.
 */
#include "skarn/app/ui/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {
namespace {

constexpr const char* kTitle = "Skarn";
// setGeometry places the area inside the window frame, so this leaves room on the screen for the
// title bar and the borders.
constexpr QMargins kRoomForTheBorder(8, 32, 8, 8);

// A missing handler means disabled, a handler without a rule means enabled.
bool IsEnabled(const CommandHandler* handler) {
    return handler != nullptr && (!handler->enabled || handler->enabled());
}

}  // namespace

CMainFrame::CMainFrame(Settings& settings, std::function<bool()> may_close)
    : settings_(settings), may_close_(std::move(may_close)), area_(new QMdiArea(this)) {
    setWindowTitle(kTitle);
    setAcceptDrops(true);
    setCentralWidget(area_);
    MakeActions();
    for (const MenuItem& menu : MainMenus()) FillMenu(menuBar()->addMenu(menu.title), menu.items);
    MakeToolBars();
    MakeStatusBar();

    const auto has_windows = [this] { return ActiveWindow() != nullptr; };
    AddCommands({
        {ID_APP_EXIT, [this] { close(); }},
        {ID_WINDOW_CASCADE, [this] { area_->cascadeSubWindows(); }, has_windows},
        {ID_WINDOW_TILE, [this] { area_->tileSubWindows(); }, has_windows},
    });
    connect(area_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnActiveWindowChanged);
}

// The windows must not report to a frame that is half destroyed.
CMainFrame::~CMainFrame() {
    area_->disconnect(this);
    for (ChildWindow* window : Windows()) window->GetDocument().disconnect(this);
    // The windows are deleted here, while the frame's members still exist; left to the base class,
    // they would go after them. The list is a copy, so deleting inside the loop does not disturb
    // it.
    for (QMdiSubWindow* window : area_->subWindowList()) {
        window->disconnect(this);
        delete window;
    }
}

void CMainFrame::AddCommands(const CommandMap& commands) {
    // A later handler for the same command replaces the earlier one.
    for (const CommandHandler& handler : commands) handlers_.insert_or_assign(handler.id, handler);
}

// The result points into the window's own list or into handlers_, so it is meant for use at once
// and not for keeping.
const CommandHandler* CMainFrame::FindHandler(CommandId id) const {
    if (const ChildWindow* window = ActiveWindow()) {
        const auto found = std::ranges::find(window->Commands(), id, &CommandHandler::id);
        if (found != window->Commands().end()) return &*found;
    }
    const auto found = handlers_.find(id);
    return found != handlers_.end() ? &found->second : nullptr;
}

void CMainFrame::Execute(CommandId id) {
    if (const CommandHandler* handler = FindHandler(id); IsEnabled(handler)) ReportErrors(this, handler->run);
    // Runs even if the command was disabled or failed, so that the controls show the real state
    // again.
    UpdateControls();
}

void CMainFrame::UpdateControls() {
    for (const auto& [id, action] : actions_) {
        const CommandHandler* handler = FindHandler(id);
        action->setEnabled(IsEnabled(handler));
        action->setCheckable(handler != nullptr && handler->checked);
        // Qt flips a checkable action by itself when it is triggered; this sets it back to what
        // the rule says. isCheckable, set just above, also guards against a missing handler or
        // rule.
        action->setChecked(action->isCheckable() && handler->checked());
    }
    UpdateTitles();
    UpdateLists();
}

void CMainFrame::UpdateTitles() {
    for (ChildWindow* window : Windows()) {
        const CSkarnDoc& document = window->GetDocument();
        const std::vector<ChildWindow*> views = WindowsOf(document);
        QString title = document.m_strTitle;
        // Only a document with several windows gets numbers: its second window reads "title:2", or
        // "title:2 *" when modified.
        if (views.size() > 1) title += ':' + QString::number(std::ranges::find(views, window) - views.begin() + 1);
        window->setWindowTitle(document.IsModified() ? title + " *" : title);
    }
    // Qt itself adds the title of a maximised window, in this form, to whatever is set here.
    const ChildWindow* active = ActiveWindow();
    const QString title = active != nullptr ? QString("%1 - [%2]").arg(kTitle, active->windowTitle()) : kTitle;
    if (windowTitle() != title) setWindowTitle(active != nullptr && active->isMaximized() ? kTitle : title);
}

void CMainFrame::AddWindow(ChildWindow* window) {
    CSkarnDoc* document = &window->GetDocument();
    // The document is connected with its first window only, else each change would run
    // UpdateControls once per window. The new window does not count yet, as it joins the area
    // further down.
    if (WindowsOf(*document).empty()) {
        connect(document, &CSkarnDoc::Updated, this, &CMainFrame::UpdateControls);
        connect(document, &CSkarnDoc::PaneRefresh, this, &CMainFrame::UpdateControls);
        connect(document, &CSkarnDoc::ModifiedChanged, this, &CMainFrame::UpdateControls);
        connect(document, &CSkarnDoc::PaneTextChanged, this, [this, document](StatusPane pane, const QString& text) {
            // Texts from documents in the background are dropped; OnActiveWindowChanged calls
            // ShowLayerText when one comes to the front.
            if (document == ActiveDocument()) SetPaneText(pane, text);
        });
    }
    connect(window, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::UpdateTitles, Qt::QueuedConnection);
    // Queued, because the signal comes in the middle of the window's destruction; when the slot
    // runs, active_ has become null if it pointed there.
    connect(window, &QObject::destroyed, this, &CMainFrame::OnActiveWindowChanged, Qt::QueuedConnection);
    area_->addSubWindow(window);
    // The size that the window takes when it is no longer maximised.
    window->resize(area_->size() * 2 / 3);
    window->showMaximized();
    Activate(window);
    // The window needs its final size before it fits the level into it.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void CMainFrame::Activate(ChildWindow* window) {
    if (window->isMinimized()) window->showNormal();
    area_->setActiveSubWindow(window);
    // Called directly as well, so that active_ is right on return even if Qt reports no change.
    OnActiveWindowChanged();
}

// Qt also reports a change, to no window at all, when only the program loses the keyboard.
void CMainFrame::OnActiveWindowChanged() {
    const std::vector<ChildWindow*> windows = Windows();
    // The last match wins: Qt's current window, else the one active so far, else the one opened
    // last. Closed windows are not in the list and so cannot be chosen.
    ChildWindow* current = windows.empty() ? nullptr : windows.back();
    for (const QMdiSubWindow* likelier : {static_cast<QMdiSubWindow*>(active_), area_->currentSubWindow()}) {
        if (const auto found = std::ranges::find(windows, likelier); found != windows.end()) current = *found;
    }
    // When the last window is destroyed, active_ is already null and equals current; the second
    // test still lets the panes be cleared.
    if (current != active_ || current == nullptr) {
        // Must come before active_ changes, since ActiveDocument would then name the new document.
        if (CSkarnDoc* left = ActiveDocument()) emit left->PaneApply();
        active_ = current;
        for (int pane = 0; pane < kStatusPanes; ++pane) SetPaneText(static_cast<StatusPane>(pane), {});
        if (current != nullptr) {
            // Only after active_ is set does the frame accept pane texts from this document, and
            // only after the clearing do they stay.
            current->GetDocument().ShowLayerText();
            current->Frame().OnActivate();
        }
    }
    UpdateControls();
}

std::vector<ChildWindow*> CMainFrame::Windows() const {
    std::vector<ChildWindow*> windows;
    for (QMdiSubWindow* candidate : area_->subWindowList()) {
        auto* window = dynamic_cast<ChildWindow*>(candidate);
        // A closed window can remain in the area until it is deleted, so it is filtered out here.
        if (window != nullptr && !window->IsClosed()) windows.push_back(window);
    }
    return windows;
}

std::vector<ChildWindow*> CMainFrame::WindowsOf(const CSkarnDoc& document) const {
    std::vector<ChildWindow*> windows = Windows();
    std::erase_if(windows, [&](const ChildWindow* window) { return &window->GetDocument() != &document; });
    return windows;
}

ChildWindow* CMainFrame::ActiveWindow() const {
    return active_ != nullptr && !active_->IsClosed() ? active_.data() : nullptr;
}

CSkarnDoc* CMainFrame::ActiveDocument() const {
    return ActiveWindow() != nullptr ? &ActiveWindow()->GetDocument() : nullptr;
}

void CMainFrame::ShowAtStoredPlace() {
    // Keeps odd settings from overflowing the arithmetic of QRect.
    const auto bounded = [](int value) { return std::clamp(value, INT16_MIN, INT16_MAX); };
    // The stored right and bottom lie just outside the window, while QRect counts its corners in:
    // left 100 and right 900 give the columns 100 to 899, a width of 800.
    const QRect stored(QPoint(bounded(settings_.m_nLeft), bounded(settings_.m_nTop)),
                       QPoint(bounded(settings_.m_nRight) - 1, bounded(settings_.m_nBottom) - 1));
    // A right or bottom of 0 counts as nothing stored. A place that touches no screen is refused
    // too, for instance after a monitor was removed.
    const bool usable = settings_.m_nRight != 0 && settings_.m_nBottom != 0 && stored.isValid() &&
                        stored.intersects(screen()->virtualGeometry());
    setGeometry(usable ? stored : screen()->availableGeometry() - kRoomForTheBorder);
    if (!usable) setWindowState(Qt::WindowMaximized);
    UpdateControls();
    show();
    StoreRectangle();
}

void CMainFrame::StoreRectangle() {
    // While hidden or minimised, the window keeps the last place stored.
    if (!isVisible() || isMinimized()) return;
    const QRect place = geometry();
    settings_.m_nLeft = place.x();
    settings_.m_nTop = place.y();
    settings_.m_nRight = place.x() + place.width();
    settings_.m_nBottom = place.y() + place.height();
}

void CMainFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    StoreRectangle();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    StoreRectangle();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    event->setAccepted(may_close_());
    if (event->isAccepted()) emit Closed();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls()) return;
    // A copy, so that the source of the drag does not take it for a move and remove its files.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The program that the files come from waits for the drop to end, so no question is asked during it.
void CMainFrame::dropEvent(QDropEvent* event) {
    // The URLs are copied because the event's data is gone by the time the timer fires. With this
    // as context, the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, urls = event->mimeData()->urls()] {
        for (const QUrl& url : urls) {
            if (url.isLocalFile()) emit FileRequested(ToPath(url.toLocalFile()));
        }
    });
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace df::skarn
