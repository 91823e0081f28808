#pragma once

#include "kelvor/mapper/drawing/canvas.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

// Floods the sectors of the current layer with their colours of the map type, from beside their walls outwards.
// The canvas must show those walls in ColWallA, which is what stops a flood.
void ColourSectors(Canvas& canvas, const Workspace& workspace);

}  // namespace df::kelvor
