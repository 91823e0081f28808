#include "kelvor/wadimport/sector_locator.h"

#include <algorithm>

#include "kelvor/level/queries.h"

namespace df::kelvor {
namespace {

// Counts the walls that a ray to the right crosses. The products are exact for DOOM's coordinates, so a point on a
// shared wall falls to just one side, and a sector without area contains nothing.
bool Encloses(const TSECTOR& sector, double x, double z) {
    bool inside = false;
    for (const TWALL& wall : sector.Walls) {
        const auto [x1, z1, x2, z2] = LineOf(sector, wall).value();
        if ((z1 > z) == (z2 > z)) continue;
        const double side = (x2 - x1) * (z - z1) - (x - x1) * (z2 - z1);
        if (z2 > z1 ? side > 0 : side < 0) inside = !inside;
    }
    return inside;
}

}  // namespace

SectorLocator::SectorLocator(const Level& level) : level_(level) {
    for (int number = 0; number < CountOf(level.SectorList); ++number) {
        const TSECTOR& sector = level.SectorList[number];
        if (sector.Walls.empty() || sector.Walls.size() != sector.Vertices.size()) continue;
        const auto [left, right] =
            std::ranges::minmax(sector.Vertices, {}, [](const TVERTEX& v) -> double { return v.X; });
        const auto [bottom, top] =
            std::ranges::minmax(sector.Vertices, {}, [](const TVERTEX& v) -> double { return v.Z; });
        outlines_.push_back({number, left.X, bottom.Z, right.X, top.Z});
    }
    std::ranges::stable_sort(outlines_, {},
                             [](const Outline& box) { return (box.max_x - box.min_x) * (box.max_z - box.min_z); });
}

int SectorLocator::SectorAt(double x, double z) const {
    for (const Outline& box : outlines_) {
        if (x < box.min_x || x > box.max_x || z < box.min_z || z > box.max_z) continue;
        if (Encloses(level_.SectorList[box.sector], x, z)) return box.sector;
    }
    return GetNearestSC(level_, 0, x, z).value_or(kNone);
}

}  // namespace df::kelvor
