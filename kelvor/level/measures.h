#pragma once

#include "kelvor/level/edit_state.h"

namespace df::kelvor {

struct MapPoint {
    double x = 0;
    double z = 0;

    bool operator==(const MapPoint&) const = default;
};

// A level without sectors keeps these values.
struct LevelBounds {
    double min_x = 99999;
    double min_floor = 99999;
    double min_z = 99999;
    double max_x = -99999;
    double max_ceiling = -99999;
    double max_z = -99999;
};

LevelBounds GetLevelBounds(const Level& level);

// 0 when there is no such wall, or it lacks a vertex.
Real48 WallLength(const Level& level, SectorItem wall);

// The nearest grid point, halves going up; the point itself while the grid is off.
MapPoint SnapToGrid(const EditState& edit, MapPoint point);

}  // namespace df::kelvor
