/*
 * Lays regular polygons into a level as a gap in a sector, as a sector of their own, or as both at
 * once. The corners are computed in the direction of a gap and reversed for a sector. A subsector
 * makes the gap first and the sector second, then adjoins the two loops wall by wall; each step
 * also moves the current item.
 */
#include "kelvor/editing/polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/new_items.h"

namespace df::kelvor {
namespace {

// Counterclockwise from the point east of the centre, as the walls of a gap run.
std::vector<TVERTEX> Corners(const Polygon& polygon) {
    std::vector<TVERTEX> corners;
    const Real48 step = 2 * std::numbers::pi / polygon.sides;
    // The number of corners ends the loop, not the angle, so rounding cannot add or drop one.
    for (Real48 angle; CountOf(corners) < polygon.sides; angle += step) {
        corners.push_back({.X = std::cos(angle) * polygon.radius + polygon.center_x,
                           .Z = std::sin(angle) * polygon.radius + polygon.center_z});
    }
    return corners;
}

// Returned by value, because a gap adds walls to the very list that this one comes from.
TWALL ReferenceWall(const TSECTOR& sector, int current_wall) {
    if (sector.Walls.empty()) return {};
    return sector.Walls[HasIndex(sector.Walls, current_wall) ? current_wall : 0];
}

void MakeCurrent(Level& level, EditState& edit, int sector) {
    edit.CurSC = sector;
    edit.CurWL = edit.CurVX = 0;
    level.Modified = true;
}

void CreateSubsector(Level& level, EditState& edit, const Polygon& polygon, int outer) {
    if (!HasIndex(level.SectorList, outer)) return;
    // Counted before the gap is added, so it is the number of the gap's first wall.
    const int first_gap_wall = CountOf(level.SectorList[outer].Walls);
    CreatePolygonGap(level, edit, polygon, outer);
    CreatePolygonSector(level, edit, polygon, outer);
    // The two loops run against each other, and share the edge of their closing walls.
    const int sides = polygon.sides;
    for (int wall = 0; wall < sides; ++wall) {
        // With four sides the sector's walls 0, 1, 2, 3 meet the gap's 2, 1, 0, 3. The current
        // sector is the new one here, as it was made last.
        PairWalls(level, {edit.CurSC, wall}, {outer, first_gap_wall + (2 * sides - 2 - wall) % sides});
    }
}

}  // namespace

void CreatePolygonGap(Level& level, EditState& edit, const Polygon& polygon, int sector) {
    TSECTOR* outer = ItemAt(level.SectorList, sector);
    if (outer == nullptr) return;
    AddCycle(*outer, Corners(polygon), ReferenceWall(*outer, edit.CurWL));
    MakeCurrent(level, edit, sector);
}

void CreatePolygonSector(Level& level, EditState& edit, const Polygon& polygon, int reference_sector) {
    const TSECTOR* reference = ItemAt(level.SectorList, reference_sector);
    if (reference == nullptr) return;
    std::vector<TVERTEX> corners = Corners(polygon);
    std::ranges::reverse(corners);
    TSECTOR sector = SectorLike(*reference);
    AddCycle(sector, corners, ReferenceWall(*reference, edit.CurWL));
    // The reference may dangle after this, so everything taken from it has been copied before.
    level.SectorList.push_back(std::move(sector));
    MakeCurrent(level, edit, CountOf(level.SectorList) - 1);
}

void CreatePolygon(Level& level, EditState& edit, const Polygon& polygon, PolygonForm form, int reference_sector) {
    switch (form) {
        case PolygonForm::kGap: return CreatePolygonGap(level, edit, polygon, reference_sector);
        case PolygonForm::kSubsector: return CreateSubsector(level, edit, polygon, reference_sector);
        case PolygonForm::kSector: return CreatePolygonSector(level, edit, polygon, reference_sector);
    }
}

}  // namespace df::kelvor
