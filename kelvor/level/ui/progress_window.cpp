/*
 * Shows the progress of nested jobs in one small window. Begin and End count the open jobs, and
 * the outermost pair sets and restores the wait cursor. Step and Advance just record the state and
 * then ask RepaintWhenDue, which shows and redraws the window at most once per interval. Each
 * Begin must be matched by an End, or the window and the cursor stay.
 */
#include "kelvor/level/ui/progress_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {
namespace {

constexpr int kRepaintIntervalMs = 50;

}  // namespace

TProgressWindow::TProgressWindow(QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      Progress1(Named<QLabel>("Progress1", this)),
      Gauge(Named<QProgressBar>("Gauge", this)),
      Progress2(Named<QLabel>("Progress2", this)) {
    setObjectName("ProgressWindow");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMinimumWidth(315);
    Progress1->setStyleSheet("font-weight: bold");
    Gauge->setTextVisible(false);
    Gauge->setStyleSheet(
        "QProgressBar { background: black; border: none } QProgressBar::chunk { background: #00c000 }");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Progress1, 0, Qt::AlignHCenter);
    layout->addWidget(Gauge);
    layout->addWidget(Progress2, 0, Qt::AlignHCenter);
}

void TProgressWindow::Begin(std::string_view title) {
    if (open_jobs_++ == 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Started for the outermost job alone, so that short nested jobs do not keep putting off
        // the moment the window appears.
        since_repaint_.start();
    }
    Progress1->setText(FromMessage(title));
    Progress2->clear();
    Step({}, 0);
}

// An empty text keeps the one before it. A maximum of 0 would make the bar an animation.
void TProgressWindow::Step(std::string_view text, int items) {
    if (!text.empty()) Progress2->setText(FromMessage(text));
    Gauge->setRange(0, std::max(items, 1));
    items_done_ = 0;
    RepaintWhenDue();
}

void TProgressWindow::Advance() {
    ++items_done_;
    RepaintWhenDue();
}

void TProgressWindow::End() {
    if (--open_jobs_ > 0) return;
    hide();
    QApplication::restoreOverrideCursor();
}

void TProgressWindow::RepaintWhenDue() {
    if (open_jobs_ == 0 || !since_repaint_.hasExpired(kRepaintIntervalMs)) return;
    if (!isVisible()) {
        adjustSize();
        move(screen()->availableGeometry().center() - rect().center());
        show();
    }
    // More advances than announced leave the bar full, as Qt ignores a value beyond the maximum.
    Gauge->setValue(std::min(items_done_, Gauge->maximum()));
    // The job blocks the event loop, so painting has to be let through here; clicks and keys stay
    // queued until the loop runs again.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_repaint_.start();
}

}  // namespace df::kelvor
