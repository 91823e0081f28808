#pragma once

#include <optional>
#include <vector>

#include "skarn/document/inf_file.h"
#include "skarn/views/geometry/walls.h"

// Doors, staircases and elevators between two unlinked walls of different sectors that face each other. Like the
// shapes that they are made of, they throw when they cannot be built, and are run on a copy of the level.
namespace df::skarn {

struct PassageShape {
    // With a width, the wall is split in three and the middle piece is used.
    std::optional<double> first_width;
    std::optional<double> second_width;
    double height = 8;
    bool snap = false;
};

// Whether a door or an elevator lies between two further sectors.
enum class PassageType { kSimple, kSunken };

struct PassageSite {
    WallRef first;
    WallRef second;
    Grid grid;
};

// Fills the space with that many sectors, whose floors rise evenly, and returns them.
std::vector<int> ConnectWalls(CDataLevel& level, const PassageSite& site, int count, double height);

void CreateDoor(CDataLevel& level, PassageSite site, const PassageShape& shape, PassageType type);
void CreateStaircase(CDataLevel& level, PassageSite site, const PassageShape& shape, int steps);

// Returns the item that moves the lift, under a name that is new to the level and its logic.
CInfItem CreateElevator(CDataLevel& level, const CInfFile& inf, PassageSite site, const PassageShape& shape,
                        PassageType type);

}  // namespace df::skarn
