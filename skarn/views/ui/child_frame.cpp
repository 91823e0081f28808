/*
 * Hosts a map view and, at its left, the properties pane that the document shares among its
 * windows. Commands joins four tables whose entries hold an action, then optionally a test for
 * being enabled and one for being checked. A mode change or a toggle of the pane goes through
 * SetEditMode, which closes the old pane, and then through RecalcLayout, which makes or fetches
 * the next one. The application's m_bProperties remembers between windows whether a pane is
 * wanted.
 */
#include "skarn/views/ui/child_frame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

#include "common/desktop/controls.h"
#include "skarn/panes/ui/object_pane.h"
#include "skarn/panes/ui/sector_pane.h"
#include "skarn/panes/ui/vertex_pane.h"
#include "skarn/panes/ui/wall_pane.h"

namespace df::skarn {
namespace {

constexpr int kPaneWidth = 160;

constexpr std::pair<CommandId, EditMode> kModeCommands[] = {{ID_VIEW_SECTOR, EditMode::kSector},
                                                            {ID_VIEW_WALL, EditMode::kWall},
                                                            {ID_VIEW_VERTEX, EditMode::kVertex},
                                                            {ID_VIEW_OBJECT, EditMode::kObject},
                                                            {ID_VIEW_PERSPECTIVE, EditMode::kPerspective}};

// A text field claims letters by itself, but would leave Insert, Page Up and Page Down to the commands.
bool BelongsToTextField(const QKeyEvent& key) {
    // The input method attribute marks widgets that take text. The keypad modifier is masked out
    // so that keypad keys count as typing, while F1 and combinations with Ctrl or Alt remain
    // shortcuts.
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->testAttribute(Qt::WA_InputMethodEnabled) && key.key() != Qt::Key_F1 &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

CChildFrame::CChildFrame(CSkarnDoc& document)
    : DocumentFrame(document), layout_(new QHBoxLayout(this)), view_(Named<CSkarnView>("view", document, this)) {
    layout_->setContentsMargins({});
    layout_->setSpacing(0);
    // The stretch of 1 gives the view all the width that the fixed-width pane leaves.
    layout_->addWidget(view_, 1);
    setFocusProxy(view_);
}

CommandMap CChildFrame::Commands() {
    CommandMap all;
    for (const CommandMap& some : {ViewCommands(), EditCommands(), ToolCommands(), CreateCommands()}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

CommandMap CChildFrame::ViewCommands() {
    // The limits of the map zoom, 0 and kHighestMapZoom, mean nothing in the perspective, so both
    // zoom commands stay enabled there.
    const auto in_perspective = [this] { return m_pDoc.m_nEditMode == EditMode::kPerspective; };
    CommandMap commands{
        {ID_EDIT_PROPERTIES, [this] { OnEditProperties(); }, {}, [this] { return !m_pDoc.m_pPane.isNull(); }},
        {ID_MAP_ZOOM_IN, [this] { view_->OnZoom(1); },
         [=, this] { return in_perspective() || m_pDoc.m_nMapZoom < kHighestMapZoom; }},
        {ID_MAP_ZOOM_OUT, [this] { view_->OnZoom(-1); },
         [=, this] { return in_perspective() || m_pDoc.m_nMapZoom > 0; }},
        {ID_MAP_ZOOM_NORMALIZE, [this] { view_->OnZoomNormalize(); }},
    };
    for (const auto& row : kModeCommands) {
        const EditMode mode = row.second;
        commands.push_back(
            {row.first, [this, mode] { SwitchMode(mode); }, {}, [this, mode] { return m_pDoc.m_nEditMode == mode; }});
    }
    return commands;
}

// The pane follows the active window: if it sits in another one, RecalcLayout moves it here, and
// if there is none it is made when m_bProperties is set.
void CChildFrame::OnActivate() {
    view_->Activate();
    RecalcLayout(m_pDoc.App().m_bProperties);
}

bool CChildFrame::event(QEvent* event) {
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive as an ordinary key press in the focused field instead of running a command.
    if (event->type() == QEvent::ShortcutOverride && BelongsToTextField(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return DocumentFrame::event(event);
}

void CChildFrame::SwitchMode(EditMode mode) {
    // Read before SetEditMode, which closes the pane; afterwards an open pane could no longer be
    // told from a missing one.
    const bool pane_wanted = m_pDoc.m_pPane || m_pDoc.App().m_bProperties;
    // In another mode the same index means another kind of item, so the views get the stronger
    // hint.
    const UpdateHint hint = mode != m_pDoc.m_nEditMode ? UpdateHint::kItemsRenumbered : UpdateHint::kRepaint;
    m_pDoc.SetEditMode(mode);
    RecalcLayout(pane_wanted);
    view_->setFocus();
    m_pDoc.UpdateAllViews(hint);
    emit m_pDoc.PaneRefresh();
}

void CChildFrame::OnEditProperties() {
    if (m_pDoc.m_nEditMode == EditMode::kPerspective) return;
    // A toggle: with a pane open this becomes false, the pane is closed below and RecalcLayout
    // makes no other. It must be read while the old pane still exists.
    m_pDoc.App().m_bProperties = m_pDoc.m_pPane.isNull();
    // Setting the mode that the document already has closes the pane and its picker.
    m_pDoc.SetEditMode(m_pDoc.m_nEditMode);
    RecalcLayout(m_pDoc.App().m_bProperties);
    view_->setFocus();
    m_pDoc.UpdateAllViews();
}

QWidget* CChildFrame::CreatePane() {
    switch (m_pDoc.m_nEditMode) {
        case EditMode::kSector: return new CSectorPane(m_pDoc, this);
        case EditMode::kWall: return new CWallPane(m_pDoc, this);
        case EditMode::kVertex: return new CVertexPane(m_pDoc, this);
        case EditMode::kObject: return new CObjectPane(m_pDoc, this);
        case EditMode::kPerspective: break;
    }
    return nullptr;
}

void CChildFrame::RecalcLayout(bool pane_wanted) {
    // In the perspective CreatePane returns null, so the pointer stays empty and the next test
    // leaves the layout alone.
    if (pane_wanted && !m_pDoc.m_pPane) m_pDoc.m_pPane = CreatePane();
    QWidget* pane = m_pDoc.m_pPane;
    if (pane == nullptr || layout_->indexOf(pane) >= 0) return;
    // A large font needs more than the usual strip.
    pane->setFixedWidth(std::max(kPaneWidth, pane->minimumSizeHint().width()));
    // Inserting the pane takes it out of another window's layout and makes this frame its parent.
    // Qt hides a widget that changes its parent, hence the call to show.
    layout_->insertWidget(0, pane);
    pane->show();
}

}  // namespace df::skarn
