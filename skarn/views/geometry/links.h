#pragma once

#include <span>

#include "skarn/views/geometry/walls.h"

// Making and breaking the two-sided links between walls.
namespace df::skarn {

// Both walls must exist and be unlinked.
void LinkWalls(CDataLevel& level, WallRef a, WallRef b);

// Makes the wall solid, and its partner with it.
void Unlink(CDataLevel& level, WallRef wall);

// Makes the one wall solid.
void ClearLink(CDataWall& wall);

// Links each of the walls that is still unlinked to an unlinked wall that runs between the same places the other way.
// Among several, one of the given walls goes before one on the same layer, and that before any other.
// Returns whether a link was made.
bool LinkToFacingWalls(CDataLevel& level, std::span<const WallRef> walls);

}  // namespace df::skarn
