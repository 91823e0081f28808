#pragma once

#include <optional>

#include "common/base/progress.h"
#include "kelvor/mapper/drawing/pixel.h"
#include "kelvor/workspace/workspace.h"

// What the mouse does to the level while its button is held.
namespace df::kelvor {

// Moves the current item and the multiselection of the mode, each point once. Sectors and walls take the walls
// that adjoin them along; a vertex goes alone.
void MoveSelectionBy(Workspace& workspace, double dx, double dz);

// The steps of a drag. The anchor is the pixel that stands for the place of the selection; each returns the new one.
Pixel DragSelection(Workspace& workspace, Pixel anchor, Pixel mouse);
// Onto the vertex of another sector, or the other object, that is nearest to the mouse.
Pixel SnapDragSelection(Workspace& workspace, Pixel anchor, Pixel mouse);

// Gives the objects that were dragged the sectors in which they ended.
void RelayerSelectedObjects(Workspace& workspace, Progress& progress);

// Multiselects the items of the mode in the rectangle with those opposite corners.
void RubberBandSelect(Workspace& workspace, Pixel corner, Pixel opposite);

}  // namespace df::kelvor
