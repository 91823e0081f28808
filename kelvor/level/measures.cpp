/*
 * Measures a level and puts points on the grid, without changing the level.
 */
#include "kelvor/level/measures.h"

#include <algorithm>
#include <cmath>

namespace df::kelvor {

LevelBounds GetLevelBounds(const Level& level) {
    LevelBounds bounds;
    for (const TSECTOR& sector : level.SectorList) {
        bounds.min_floor = std::min<double>(bounds.min_floor, sector.FloorAlt);
        bounds.max_ceiling = std::max<double>(bounds.max_ceiling, sector.CeilingAlt);
        for (const TVERTEX& vertex : sector.Vertices) {
            bounds.min_x = std::min<double>(bounds.min_x, vertex.X);
            bounds.max_x = std::max<double>(bounds.max_x, vertex.X);
            bounds.min_z = std::min<double>(bounds.min_z, vertex.Z);
            bounds.max_z = std::max<double>(bounds.max_z, vertex.Z);
        }
    }
    return bounds;
}

Real48 WallLength(const Level& level, SectorItem wall) {
    // WallAt has to find the wall first: only then is wall.sector known to be a valid place in
    // SectorList.
    const TWALL* found = WallAt(level, wall);
    const auto line = found != nullptr ? LineOf(level.SectorList[wall.sector], *found) : std::nullopt;
    return line ? std::hypot(line->x1 - line->x2, line->z1 - line->z2) : 0;
}

MapPoint SnapToGrid(const EditState& edit, MapPoint point) {
    if (!edit.GridOn) return point;
    // Adding a half before rounding down sends halves up on both sides of zero: with a step of 8,
    // 12 becomes 16 and -12 becomes -8.
    const auto snapped = [step = edit.GridSize](double value) { return std::floor(value / step + 0.5) * step; };
    return {snapped(point.x), snapped(point.z)};
}

}  // namespace df::kelvor
