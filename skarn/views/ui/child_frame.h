#pragma once

#include <functional>

#include "skarn/document/ui/document_frame.h"
#include "skarn/views/ui/skarn_view.h"

class QBoxLayout;

namespace df::skarn {

// A document's child window: one view, and at its left the document's properties pane while this window is the one
// of them that was active last. It handles the commands that work on its view and its selection.
class CChildFrame : public DocumentFrame {
public:
    explicit CChildFrame(CSkarnDoc& document);

    CSkarnView& View() const { return *view_; }

    CommandMap Commands() override;
    void OnInitialUpdate() override { view_->OnInitialUpdate(); }
    void OnActivate() override;
    void OnPrint(QPrinter& printer) override { view_->OnPrint(printer); }

protected:
    bool event(QEvent* event) override;

private:
    CMapEditor& Editor() const { return view_->m_pMapEditor; }
    // Whether at least that many items are selected in that mode.
    std::function<bool()> HasSelected(EditMode mode, int fewest) const;

    CommandMap ViewCommands();
    void SwitchMode(EditMode mode);
    void OnEditProperties();
    // The pane of the edit mode; null in the perspective.
    QWidget* CreatePane();
    // Brings the document's pane into this window, and makes it first if there is none and one is wanted.
    void RecalcLayout(bool pane_wanted);

    // child_frame_commands.cpp
    CommandMap EditCommands();
    CommandMap ToolCommands();
    CommandMap CreateCommands();
    // Runs the operation as an edit that may add, remove or reorder walls, vertices, sectors or objects.
    void Restructure(const std::function<void()>& operation);
    // Shows a dialog that edits on its OK: typed values reach the level before it, and all windows follow after it.
    template <typename Dialog, typename... Arguments>
    void Ask(UpdateHint hint, Arguments&&... arguments);
    void OnEditDelete();
    void OnEditCut();
    void OnEditPaste();
    void OnEditInsert();
    void OnFlip(FlipDirection direction);
    void OnRotate(int degrees);

    QBoxLayout* layout_;
    CSkarnView* view_;
};

}  // namespace df::skarn
