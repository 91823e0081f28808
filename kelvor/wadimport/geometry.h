#pragma once

#include <vector>

#include "kelvor/wadimport/conversion.h"
#include "kelvor/wadimport/wad_maps.h"

// DOOM draws lines between shared vertices and names a sector on each side. Here every sector owns its vertices and
// walls, and the walls form closed cycles.
namespace df::kelvor {

// Makes one sector for each of the map's, under the same number. Returns the numbers of the linedefs that have one
// sector on both sides, which no cycle can hold.
std::vector<int> ConvertWADGeometry(Conversion& conversion, const DoomMap& map);

// Each of those linedefs becomes a sector without area, in a hole of the sector that held it.
void CreateThinSectors(Conversion& conversion, const DoomMap& map, const std::vector<int>& discarded_linedefs);

void DeleteUnreferencedSectors(Conversion& conversion);

}  // namespace df::kelvor
