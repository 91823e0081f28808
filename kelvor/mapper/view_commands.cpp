/*
 * Changes the view part of the workspace: centre, zoom, layer, grid, shadows, colouring and
 * selection mode. The functions only alter state and never paint, so the caller has to repaint.
 * Both scrolling and centring end in CenterViewOn, which keeps the centre in range. Most commands
 * share the Workspace signature, which lets the key table use them as template arguments.
 */
#include "kelvor/mapper/view_commands.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace df::kelvor {
namespace {

// Both zoom limits are tested before the step, so the last step may pass them: 100 grows to about
// 141 and only then is refused.
constexpr double kLargestZoomToGrow = 128;
constexpr double kSmallestZoomToShrink = 0.05;
constexpr int kLargestGrid = 256;

int ScrollDistance(const EditState& edit, int pixels) {
    if (pixels == 0) return 0;
    // Pixels become level units by dividing by the zoom, and the added 1 keeps the step from
    // vanishing. 25 pixels give 26 units at zoom 1, 51 at zoom 0.5, and still 1 at zoom 128.
    const int units = static_cast<int>(std::abs(pixels) / edit.Zoom + 1);
    return (pixels < 0 ? -units : units) * edit.ScrollSign;
}

void Invert(bool& value) {
    value = !value;
}

}  // namespace

void ScrollView(EditState& edit, int right, int up) {
    const double x = edit.MapCenterX + ScrollDistance(edit, right);
    const double z = edit.MapCenterZ + ScrollDistance(edit, up);
    CenterViewOn(edit, {x, z});
}

void ReverseScroll(Workspace& workspace) {
    workspace.edit.ScrollSign = -workspace.edit.ScrollSign;
}

void SetMapSize(EditState& edit, int width, int height) {
    edit.MapWidth = width;
    edit.MapHeight = height;
    edit.ScreenCenterX = width / 2;
    edit.ScreenCenterY = height / 2;
}

void CenterViewOn(EditState& edit, MapPoint point) {
    // Rounded and held within a signed 16-bit number, so scrolling on at the edge stays there
    // instead of wrapping round.
    edit.MapCenterX = RoundClamped(point.x, INT16_MIN, INT16_MAX);
    edit.MapCenterZ = RoundClamped(point.z, INT16_MIN, INT16_MAX);
}

void CenterViewOnLevel(Workspace& workspace) {
    const LevelBounds bounds = GetLevelBounds(workspace.level);
    CenterViewOn(workspace.edit, {(bounds.min_x + bounds.max_x) / 2, (bounds.min_z + bounds.max_z) / 2});
}

bool ZoomIn(EditState& edit) {
    if (edit.Zoom >= kLargestZoomToGrow) return false;
    // Two steps double the zoom, and ZoomOut divides by the same factor, so one undoes the other
    // apart from rounding.
    edit.Zoom *= std::numbers::sqrt2;
    return true;
}

bool ZoomOut(EditState& edit) {
    if (edit.Zoom <= kSmallestZoomToShrink) return false;
    edit.Zoom /= std::numbers::sqrt2;
    return true;
}

void LayerUp(Workspace& workspace) {
    if (workspace.edit.CurrentLayer < workspace.level.LayerMax) ++workspace.edit.CurrentLayer;
}

void LayerDown(Workspace& workspace) {
    if (workspace.edit.CurrentLayer > workspace.level.LayerMin) --workspace.edit.CurrentLayer;
}

void ToggleShadow(Workspace& workspace) {
    Invert(workspace.edit.ShowShadow);
}

void ToggleOBShadow(Workspace& workspace) {
    Invert(workspace.edit.ShowOBShadow);
}

void DoubleGridSize(Workspace& workspace) {
    // From 8, five doublings reach the limit of 256 and three halvings reach 1. Powers of two meet
    // both ends exactly.
    if (workspace.edit.GridSize < kLargestGrid) workspace.edit.GridSize *= 2;
}

void HalveGridSize(Workspace& workspace) {
    if (workspace.edit.GridSize > 1) workspace.edit.GridSize /= 2;
}

void SetGridEight(Workspace& workspace) {
    workspace.edit.GridSize = 8;
}

void ToggleGrid(Workspace& workspace) {
    Invert(workspace.edit.GridOn);
}

void NextMapType(Workspace& workspace) {
    Colouring& type = workspace.edit.MapType;
    // Steps through the enumeration by number, so kSkiesAndPits must stay its last value and the
    // numbers must have no gaps.
    type = type == Colouring::kSkiesAndPits ? Colouring::kNormal : static_cast<Colouring>(static_cast<int>(type) + 1);
}

void NextMultiselMode(Workspace& workspace) {
    SelectMode& mode = workspace.edit.MultiselMode;
    switch (mode) {
        case SelectMode::kToggle: mode = SelectMode::kAdd; break;
        case SelectMode::kAdd: mode = SelectMode::kRemove; break;
        case SelectMode::kRemove: mode = SelectMode::kToggle; break;
    }
}

void ToggleFastScroll(Workspace& workspace) {
    // The two fast switches live in the settings, not in the edit state. Nothing here writes them
    // to the settings file.
    Invert(workspace.settings.FastScroll);
}

void ToggleFastDrag(Workspace& workspace) {
    Invert(workspace.settings.FastDrag);
}

}  // namespace df::kelvor
