#pragma once

#include <span>
#include <vector>

#include "kelvor/level/level.h"

namespace df::kelvor {

// The walls of a sector in the order in which one walks along them, cycle after cycle.
struct WallChain {
    enum class Fault {
        kNone,
        kDeadEnd,     // no wall goes on from the last one; those not reached are left out
        kOutOfWalls,  // all are used and the last cycle is still open
    };
    struct Link {
        int wall = 0;
        bool closes_cycle = false;
    };

    std::vector<Link> links;
    Fault fault = Fault::kNone;
};

// Wherever there is a choice, of a cycle's first wall or at a fork, the first wall not yet used is taken.
WallChain ChainWalls(std::span<const TWALL> walls);

}  // namespace df::kelvor
