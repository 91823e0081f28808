#pragma once

#include "kelvor/mapper/drawing/canvas.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

// Makes the canvas the picture of the map, in the size and with the view of the edit state.
void MapPaint(Canvas& canvas, const Workspace& workspace);

// Only the marks of the multiselection and of the current item, over what the canvas shows: all that a fast drag
// has to draw for each step.
void PaintSelection(Canvas& canvas, const Workspace& workspace);

}  // namespace df::kelvor
