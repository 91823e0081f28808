#pragma once

#include "kelvor/level/edit_state.h"

// The four multiselection sets. Refilling the editors and repainting is left to the window that calls.
namespace df::kelvor {

// Each toggles, adds or removes its item, as MultiselMode says.
void MultiselectSector(EditState& edit, int sector);
void MultiselectWall(EditState& edit, SectorItem wall);
void MultiselectVertex(EditState& edit, SectorItem vertex);
void MultiselectObject(EditState& edit, int object);

void ResetMultiselection(EditState& edit);

// The size of the set of the current mode.
int MultiselectionCount(const EditState& edit);

// Carry a selection over into another mode, replacing the set of that mode.
void MultiselSectorsToWalls(const Level& level, EditState& edit);
void MultiselSectorsToVertices(const Level& level, EditState& edit);
void MultiselWallsToVertices(const Level& level, EditState& edit);
void MultiselSectorsToObjects(const Level& level, EditState& edit);

}  // namespace df::kelvor
