/*
 * Follows a sector's walls from vertex to vertex to split them into closed loops, and numbers the
 * walls by loop. If the walk fails anywhere, the sector gives no loops at all and its walls are
 * left at 0. CountCycleWalls reads the stored numbers, so NumberWallCycles has to run before it.
 */
#include "kelvor/editing/cycles.h"

#include <algorithm>
#include <utility>

namespace df::kelvor {

std::vector<WallCycle> WallCycles(const TSECTOR& sector) {
    if (sector.Vertices.size() != sector.Walls.size()) return {};
    // Holds for each vertex the wall that begins there, or kNone once that wall has been walked.
    std::vector<int> unwalked_from(sector.Vertices.size(), kNone);
    for (int wall = 0; wall < CountOf(sector.Walls); ++wall) {
        int* from = ItemAt(unwalked_from, sector.Walls[wall].LeftVx);
        if (from == nullptr || std::exchange(*from, wall) != kNone) return {};
    }

    std::vector<WallCycle> cycles;
    for (int start = 0; start < CountOf(unwalked_from); ++start) {
        if (unwalked_from[start] == kNone) continue;
        WallCycle& cycle = cycles.emplace_back();
        int vertex = start;
        do {
            int* from = ItemAt(unwalked_from, vertex);
            // Walls from 0 to 1, 1 to 2 and 2 to 1 arrive at vertex 1 again, whose wall is taken,
            // so the loop cannot close at 0.
            if (from == nullptr || *from == kNone) return {};
            cycle.push_back(std::exchange(*from, kNone));
            vertex = sector.Walls[cycle.back()].RightVx;
        } while (vertex != start);
    }
    return cycles;
}

int NumberWallCycles(TSECTOR& sector) {
    for (TWALL& wall : sector.Walls) wall.Cycle = 0;
    int count = 0;
    for (const WallCycle& cycle : WallCycles(sector)) {
        ++count;
        for (const int wall : cycle) sector.Walls[wall].Cycle = count;
    }
    return count;
}

int CountCycleWalls(const TSECTOR& sector, int cycle) {
    return static_cast<int>(std::ranges::count(sector.Walls, cycle, &TWALL::Cycle));
}

}  // namespace df::kelvor
