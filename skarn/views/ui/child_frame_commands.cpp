/*
 * Binds the editing, tool and creation commands to the map editor. Plain operations run through
 * the view's Edit, those that change the numbering through Restructure, and those that need input
 * through Ask, which runs a modal dialog. The conditions beside the commands are evaluated against
 * the current mode and selection whenever they are asked, so they hold no copy of either.
 */
#include "common/desktop/cursors.h"
#include "common/desktop/messages.h"
#include "skarn/views/ui/child_frame.h"
#include "skarn/views/ui/dialogs/level_dialogs.h"
#include "skarn/views/ui/dialogs/passage_dialogs.h"
#include "skarn/views/ui/dialogs/shape_dialogs.h"
#include "skarn/views/ui/dialogs/transform_dialogs.h"

namespace df::skarn {
namespace {

constexpr double kExtrusionDepth = 8;
// In degrees; a positive angle turns left, as the rotate commands below use it.
constexpr int kQuarterTurn = 90;

bool ConfirmEdit(QWidget* owner, const std::string& verb) {
    return MessageBoxes(owner).Confirm({}, "Are you sure you want to " + verb + "\nthe selected items?");
}

}  // namespace

std::function<bool()> CChildFrame::HasSelected(EditMode mode, int fewest) const {
    // With fewest at 0 the mode alone decides, which is how the sector search is enabled without a
    // selection.
    return [=, this] { return m_pDoc.m_nEditMode == mode && CountOf(Editor().m_pSelection) >= fewest; };
}

void CChildFrame::Restructure(const std::function<void()>& operation) {
    // Lives until the edit has returned, including when it leaves by an exception.
    const WaitCursor hourglass;
    view_->Edit(operation, UpdateHint::kItemsRenumbered);
}

template <typename Dialog, typename... Arguments>
void CChildFrame::Ask(UpdateHint hint, Arguments&&... arguments) {
    // Must come before the dialog is constructed, not just before exec, because constructors
    // already read the level: the statistics are counted there.
    emit m_pDoc.PaneApply();
    // The frame goes last as the dialog's parent. The dialog does its own editing on OK, so after
    // a cancel there is nothing to tell the other windows. A constructor that throws ends the
    // command here as well.
    if (Dialog(std::forward<Arguments>(arguments)..., this).exec() != QDialog::Accepted) return;
    m_pDoc.UpdateAllViews(hint);
    emit m_pDoc.PaneRefresh();
}

CommandMap CChildFrame::EditCommands() {
    const auto any_selected = [this] { return !Editor().m_pSelection.empty(); };
    return {
        {ID_EDIT_CUT, [this] { OnEditCut(); }, any_selected},
        {ID_EDIT_COPY, [this] { view_->Edit([this] { Editor().Copy(); }); }, any_selected},
        {ID_EDIT_PASTE, [this] { OnEditPaste(); }, [this] { return Editor().PasteMode().has_value(); }},
        {ID_EDIT_INSERT, [this] { OnEditInsert(); }, [this] { return Editor().CanInsert(); }},
        {ID_EDIT_DELETE, [this] { OnEditDelete(); }, any_selected},
        {ID_EDIT_LINK, [this] { view_->Edit([this] { Editor().LinkSelectedWall(); }); },
         [this] { return Editor().CanLink(); }},
        {ID_EDIT_UNLINK, [this] { view_->Edit([this] { Editor().UnlinkWall(); }); },
         [this] { return Editor().CanUnlink(); }},
    };
}

CommandMap CChildFrame::ToolCommands() {
    using enum UpdateHint;
    const auto sectors = HasSelected(EditMode::kSector, 1);
    const auto walls = HasSelected(EditMode::kWall, 2);
    // The dialog gets a function for looking up texture widths, so it needs no access to the
    // application's catalog.
    const auto align = [this] {
        Ask<CAlignmentDlg>(kRepaint, Editor(),
                           [this](std::string_view name) { return m_pDoc.App().m_catalog.GetTextureWidth(name); });
    };
    // Flipping and rotating share a dialog, so it carries the stronger hint that a flip needs.
    // Alignment accepts one sector or at least two walls, and the edit mode decides which test can
    // hold.
    return {
        {ID_VIEW_STATISTICS, [this] { Ask<CStatisticsDlg>(kRepaint, m_pDoc); }},
        {ID_TOOLS_FIND_SECTOR, [this] { Ask<CFindSectorDlg>(kRepaint, m_pDoc.Level(), Editor()); },
         HasSelected(EditMode::kSector, 0)},
        {ID_TOOLS_FLIP_ROTATE, [this] { Ask<CFlipRotateDlg>(kItemsRenumbered, Editor()); }, sectors},
        {ID_TOOLS_FLIP_LEFT, [this] { OnFlip(FlipDirection::kLeftToRight); }, sectors},
        {ID_TOOLS_FLIP_TOP, [this] { OnFlip(FlipDirection::kTopToBottom); }, sectors},
        {ID_TOOLS_ROTATE_LEFT, [this] { OnRotate(kQuarterTurn); }, sectors},
        {ID_TOOLS_ROTATE_RIGHT, [this] { OnRotate(-kQuarterTurn); }, sectors},
        {ID_TOOLS_SCALING, [this] { Ask<CScalingDlg>(kRepaint, Editor()); }, sectors},
        {ID_TOOLS_DISTRIBUTION, [this] { Ask<CDistributionDlg>(kRepaint, Editor()); },
         HasSelected(EditMode::kSector, 3)},
        {ID_TOOLS_ALIGNMENT, align, [=] { return sectors() || walls(); }},
    };
}

CommandMap CChildFrame::CreateCommands() {
    using enum UpdateHint;
    // Doors, stairs and elevators share this test; their constructors also demand that the walls
    // are unlinked.
    const auto two_walls = [this] { return Editor().CanConnect(); };
    return {
        {ID_TOOLS_EXTRUDE, [this] { view_->Edit([this] { Editor().ExtrudeWall(kExtrusionDepth); }); },
         [this] { return m_pDoc.m_nEditMode == EditMode::kWall && Editor().m_pSelection.size() == 1; }},
        {ID_CREATE_DOOR, [this] { Ask<CCreateDoorDlg>(kItemsRenumbered, Editor()); }, two_walls},
        {ID_CREATE_STAIRCASE, [this] { Ask<CCreateStaircaseDlg>(kItemsRenumbered, Editor()); }, two_walls},
        {ID_CREATE_ELEVATOR, [this] { Ask<CCreateElevatorDlg>(kItemsRenumbered, Editor()); }, two_walls},
        {ID_CREATE_CYLINDER, [this] { Ask<CCreateCylinderDlg>(kRepaint, Editor()); },
         [this] { return m_pDoc.m_nEditMode == EditMode::kSector && Editor().m_pSelection.empty(); }},
    };
}

void CChildFrame::OnEditDelete() {
    MessageBoxes boxes(this);
    // The lambda borrows the local boxes, so Edit has to run it before this method returns.
    Restructure([&] { Editor().DeleteSelection(boxes); });
}

void CChildFrame::OnEditCut() {
    // Asked before anything is copied, so that a refusal also keeps the earlier clipboard
    // contents.
    if (!ConfirmEdit(this, "delete")) return;
    // Copying has to come first, since the deletion removes the items it reads.
    view_->Edit([this] { Editor().Copy(); });
    OnEditDelete();
}

void CChildFrame::OnEditPaste() {
    // If the clipboard holds objects while walls are being edited, the window changes to object
    // mode first, which also swaps the pane. Without a paste mode the current one stays.
    const EditMode mode = Editor().PasteMode().value_or(m_pDoc.m_nEditMode);
    if (mode != m_pDoc.m_nEditMode) SwitchMode(mode);
    view_->Edit([this] { Editor().Paste(); });
}

void CChildFrame::OnEditInsert() {
    // A new sector needs a shape, so the user is asked for a polygon; the other modes insert an
    // item directly.
    if (m_pDoc.m_nEditMode == EditMode::kSector) {
        Ask<CInsertPolygonDlg>(UpdateHint::kRepaint, Editor());
    } else {
        Restructure([this] { Editor().InsertItem(); });
    }
}

void CChildFrame::OnFlip(FlipDirection direction) {
    if (ConfirmEdit(this, "flip")) Restructure([&] { Editor().Flip(direction); });
}

void CChildFrame::OnRotate(int degrees) {
    // Unlike OnFlip this uses Edit's default hint: a rotation keeps the direction in which walls
    // run around a sector, while a mirror image reverses it.
    if (ConfirmEdit(this, "rotate")) view_->Edit([&] { Editor().Rotate(degrees); });
}

}  // namespace df::skarn
