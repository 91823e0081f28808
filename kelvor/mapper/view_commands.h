#pragma once

#include "kelvor/level/measures.h"
#include "kelvor/workspace/workspace.h"

// The commands that change how the map shows the level. The window repaints after each.
namespace df::kelvor {

// A scroll step, as about that many pixels at any zoom.
inline constexpr int kSmallStep = 25;
inline constexpr int kBigStep = 100;

// Moves the view by steps of that many pixels to the right and upwards; negative ones go left and down.
void ScrollView(EditState& edit, int right, int up);
void ReverseScroll(Workspace& workspace);

void SetMapSize(EditState& edit, int width, int height);
void CenterViewOn(EditState& edit, MapPoint point);
void CenterViewOnLevel(Workspace& workspace);

// False when the zoom is at its limit.
bool ZoomIn(EditState& edit);
bool ZoomOut(EditState& edit);

void LayerUp(Workspace& workspace);
void LayerDown(Workspace& workspace);
void ToggleShadow(Workspace& workspace);
void ToggleOBShadow(Workspace& workspace);

void DoubleGridSize(Workspace& workspace);
void HalveGridSize(Workspace& workspace);
void SetGridEight(Workspace& workspace);
void ToggleGrid(Workspace& workspace);

void NextMapType(Workspace& workspace);
void NextMultiselMode(Workspace& workspace);
void ToggleFastScroll(Workspace& workspace);
void ToggleFastDrag(Workspace& workspace);

}  // namespace df::kelvor
