#pragma once

#include <optional>

#include "skarn/views/geometry/walls.h"

// New sectors from a few numbers. Each builder throws rather than leave a sector without area or inside out, and may
// by then have changed the level: they are run on a copy.
namespace df::skarn {

enum class PolygonKind { kNewSector, kSubsector, kGap };

struct PolygonShape {
    int sides = 4;
    int radius = 40;
    PolygonKind kind = PolygonKind::kNewSector;
    bool snap = false;
};

// A band between two arcs, from north counter-clockwise; `sides` counts the walls of one arc.
struct CylinderShape {
    int sides = 20;
    int angle = 360;
    double outer_radius = 40;
    double inner_radius = 20;
    bool snap = false;
};

// Where a shape is put.
struct Site {
    Point centre;
    int layer = 0;
    Grid grid;
};

// A subsector or a gap is made in the parent. Returns the new sector, or the parent of a gap.
int CreatePolygon(CDataLevel& level, const PolygonShape& shape, const Site& site, int parent);

int CreateCylinder(CDataLevel& level, const CylinderShape& shape, const Site& site);

// The walls of an extrusion: the one opposite the extruded wall, and the one linked to that.
inline constexpr int kFarWall = 1;
inline constexpr int kNearWall = 3;

// Builds a four-walled sector on the outside of an unlinked wall, and returns it.
int ExtrudeWall(CDataLevel& level, WallRef wall, double distance, Grid grid);

// The same, but the new sector reaches a second unlinked wall and is linked to that too.
int ExtrudeWallTo(CDataLevel& level, WallRef wall, WallRef target);

// Cuts an opening of that width out of the middle of an unlinked wall, and returns the middle piece.
WallRef SplitWall3(CDataLevel& level, WallRef wall, double width, std::optional<Grid> snap);

}  // namespace df::skarn
