/*
 * Wraps a document's frame in a window that may refuse to close. Every close request ends in
 * closeEvent, where the caller's function decides unless closing was already settled.
 */
#include "skarn/app/ui/child_window.h"

#include <QCloseEvent>

#include <utility>

#include "common/desktop/icons.h"

namespace df::skarn {

ChildWindow::ChildWindow(std::shared_ptr<CSkarnDoc> document, DocumentFrame* frame,
                         std::function<bool(const ChildWindow&)> may_close)
    : document_(std::move(document)), frame_(frame), commands_(frame->Commands()), may_close_(std::move(may_close)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Icon("skarn"));
    setWidget(frame);
}

// As a child the frame would be deleted after the document.
ChildWindow::~ChildWindow() {
    delete frame_;
}

void ChildWindow::CloseWithoutAsking() {
    // Set before close(), so that closeEvent finds the matter settled and does not ask.
    closed_ = true;
    close();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // Once true it stays true, and may_close_ is not called again.
    closed_ = closed_ || may_close_(*this);
    if (closed_) {
        QMdiSubWindow::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace df::skarn
