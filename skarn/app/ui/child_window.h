#pragma once

#include <QMdiSubWindow>

#include <functional>
#include <memory>

#include "skarn/document/ui/document_frame.h"

namespace df::skarn {

// A window inside the main frame. A document lives for as long as one of these shows it.
class ChildWindow : public QMdiSubWindow {
public:
    // Takes the frame over, and asks before it closes.
    ChildWindow(std::shared_ptr<CSkarnDoc> document, DocumentFrame* frame,
                std::function<bool(const ChildWindow&)> may_close);
    ~ChildWindow() override;

    CSkarnDoc& GetDocument() const { return *document_; }
    const std::shared_ptr<CSkarnDoc>& SharedDocument() const { return document_; }
    DocumentFrame& Frame() const { return *frame_; }
    const CommandMap& Commands() const { return commands_; }

    // A closed window waits to be deleted.
    bool IsClosed() const { return closed_; }
    void CloseWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<CSkarnDoc> document_;
    DocumentFrame* frame_;
    CommandMap commands_;
    std::function<bool(const ChildWindow&)> may_close_;
    bool closed_ = false;
};

}  // namespace df::skarn
