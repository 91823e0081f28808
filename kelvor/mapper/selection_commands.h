#pragma once

#include <string_view>

#include "kelvor/level/measures.h"
#include "kelvor/workspace/workspace.h"

// The commands that choose the current item and the multiselection. Those that return a Boolean tell whether they
// chose anything, in which case the window refills the property editor.
namespace df::kelvor {

// Carries the current item and the multiselection over into the new mode. False when that is the mode already.
bool SwitchMode(Workspace& workspace, Mode mode);

// Step through the items of the mode, round and round.
bool NextItem(Workspace& workspace);
bool PreviousItem(Workspace& workspace);

bool GoToSector(Workspace& workspace, std::string_view name);
bool GoToMirrorWall(Workspace& workspace);
bool GoToCoincidentVertex(Workspace& workspace);
bool SelectPlayerStart(Workspace& workspace);

// The item of the mode that a click at the point means.
bool SelectNearest(Workspace& workspace, MapPoint point);
bool SelectNearestOtherVertex(Workspace& workspace, MapPoint point);

bool MultiselectCurrent(Workspace& workspace);

}  // namespace df::kelvor
