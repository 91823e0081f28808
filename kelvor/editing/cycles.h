#pragma once

#include <vector>

#include "kelvor/level/level.h"

// The closed loops of a sector's walls: its outline, and the gaps in it.
namespace df::kelvor {

// The numbers of a loop's walls as one walks along them, from the wall that begins at its lowest vertex.
using WallCycle = std::vector<int>;

// In the order of their lowest vertices. None unless the sector is complete: exactly one wall begins and one ends at
// each of its vertices.
std::vector<WallCycle> WallCycles(const TSECTOR& sector);

// Gives every wall its Cycle, which is 0 in a sector that is not complete, and returns the number of cycles.
int NumberWallCycles(TSECTOR& sector);

int CountCycleWalls(const TSECTOR& sector, int cycle);

}  // namespace df::kelvor
