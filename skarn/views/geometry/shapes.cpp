/*
 * Turns a few numbers or an existing wall into sectors, holes and openings. Each builder first
 * works out its corners and has the outline checked, then appends walls and vertices to the level,
 * and last links the walls that lie on each other. Sectors and walls are passed around as
 * positions, because appending a sector can move the others in memory. Extrusions and subsectors
 * take their light, heights and flags from the sector that they grow from.
 */
#include "skarn/views/geometry/shapes.h"

#include <algorithm>
#include <array>

#include "common/base/error.h"
#include "skarn/views/geometry/links.h"
#include "skarn/views/geometry/structure.h"

namespace df::skarn {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kFullLight = 31;
constexpr double kRoomHeight = 16;
constexpr int kFlatTextureFlags = 2;

using Quad = std::array<Point, 4>;

CDataSector NewSector(CDataLevel& level, int layer) {
    return {.m_nAmbient = kFullLight,
            .m_floor = {.m_nTexture = level.FindOrAddTexture("IF3.BM"), .m_nFlags = kFlatTextureFlags},
            .m_ceiling = {.m_nTexture = level.FindOrAddTexture("IPBIGLT.BM"), .m_nFlags = kFlatTextureFlags},
            .m_dCeilingAltitude = -kRoomHeight,
            .m_nLayer = layer};
}

// All but the name, the geometry and the textures.
void TakeSurroundings(CDataSector& sector, const CDataSector& model) {
    sector.m_nAmbient = model.m_nAmbient;
    sector.m_dFloorAltitude = model.m_dFloorAltitude;
    sector.m_dCeilingAltitude = model.m_dCeilingAltitude;
    sector.m_dSecondAltitude = model.m_dSecondAltitude;
    sector.m_nFlags1 = model.m_nFlags1;
    sector.m_nFlags2 = model.m_nFlags2;
    sector.m_nFlags3 = model.m_nFlags3;
    sector.m_nLayer = model.m_nLayer;
}

// The loop goes behind what the sector already holds, so existing walls and vertices keep their
// positions. In a sector with four vertices, a triangle gets the walls 4-5, 5-6 and 6-4.
void AddPolygonLoop(CDataLevel& level, CDataSector& sector, std::span<const Point> corners) {
    const CDataTexture texture{.m_nTexture = level.FindOrAddTexture("RWRWALL1.BM")};
    const int first = CountOf(sector.m_pVertices);
    for (int i = 0; i < CountOf(corners); ++i) {
        sector.m_pVertices.push_back(VertexAt(corners[i]));
        sector.m_pWalls.push_back({.m_nNumber = kNewWall,
                                   .m_nLeft = first + i,
                                   .m_nRight = first + (i + 1) % CountOf(corners),
                                   .m_mid = texture,
                                   .m_top = texture,
                                   .m_bottom = texture});
    }
}

// The sector's number is its position in the list. References to sectors taken before this call
// may dangle after it, so callers look sectors up again by index.
int AppendSector(CDataLevel& level, CDataSector sector, std::span<const Point> outline) {
    AddPolygonLoop(level, sector, outline);
    sector.m_nNumber = CountOf(level.m_pSectors);
    return level.m_pSectors.emplace_back(std::move(sector)).m_nNumber;
}

[[noreturn]] void RefuseGrid() {
    throw Error("The grid is too coarse for a shape of this size.\nZoom the grid in, or do not snap to it.");
}

// An outline runs clockwise and a hole the other way. The half step lays a square's sides along the axes.
std::vector<Point> PolygonCorners(const PolygonShape& shape, const Site& site) {
    // The direction is the sign of the turn: with z upwards, 1 runs counter-clockwise and -1
    // clockwise. A square of radius 40 starts at about (28.28, 28.28) from the centre either way,
    // then goes left for a gap and down for an outline.
    const double direction = shape.kind == PolygonKind::kGap ? 1 : -1;
    std::vector<Point> corners;
    for (int i = 0; i < shape.sides; ++i) {
        const double angle = (direction / 2 + i) * (2 * kPi / shape.sides);
        const Point corner = site.centre + Point{std::cos(angle), std::sin(angle) * direction} * shape.radius;
        corners.push_back(shape.snap ? site.grid.Snap(corner) : corner);
    }
    std::vector<Point> outline = corners;
    // The check knows clockwise outlines only, so a gap is tested in a reversed copy while its
    // corners are returned in their own order.
    if (shape.kind == PolygonKind::kGap) std::ranges::reverse(outline);
    if (!IsClockwiseOutline(outline)) RefuseGrid();
    return corners;
}

int CreateSubsector(CDataLevel& level, std::vector<Point> corners, int parent) {
    CDataSector sector{.m_floor = level.m_pSectors[parent].m_floor, .m_ceiling = level.m_pSectors[parent].m_ceiling};
    TakeSurroundings(sector, level.m_pSectors[parent]);
    const int island = AppendSector(level, std::move(sector), corners);

    // The hole needs the opposite winding. The first corner stays in front, so corners 0 1 2 3
    // become 0 3 2 1.
    std::reverse(corners.begin() + 1, corners.end());
    AddPolygonLoop(level, level.m_pSectors[parent], corners);
    const int last_wall = CountOf(level.m_pSectors[parent].m_pWalls) - 1;
    // The hole's last wall leads back to the first corner and so lies on the island's first wall.
    // For a square in a parent with four walls, island walls 0 to 3 are linked to 7, 6, 5 and 4.
    for (int i = 0; i < CountOf(corners); ++i) LinkWalls(level, {island, i}, {parent, last_wall - i});
    return island;
}

Segment RequireEnds(const CDataLevel& level, WallRef wall) {
    const std::optional<Segment> ends = EndsOf(level, wall);
    if (!ends || SamePlace(ends->left, ends->right)) throw Error("The wall has no length.");
    return *ends;
}

// Whether both far corners lie outside the near wall, and the outline is sound.
bool IsExtrusion(const Quad& quad) {
    // A sector lies to the right of its walls, so outside is to the left of the near wall. The
    // test that the far corners differ is needed too, as a triangle would still pass for a
    // clockwise outline.
    const auto lies_outside = [&](Point corner) { return Cross(quad[3] - quad[0], corner - quad[0]) > 0; };
    return lies_outside(quad[1]) && lies_outside(quad[2]) && !SamePlace(quad[1], quad[2]) && IsClockwiseOutline(quad);
}

// The quad runs near left, far left, far right, near right. Its last wall therefore runs against
// the extruded one, as linked walls do.
int AppendExtrusion(CDataLevel& level, WallRef wall, const Quad& quad) {
    // The layer given here is overwritten by the next call.
    CDataSector sector = NewSector(level, 0);
    TakeSurroundings(sector, level.m_pSectors[wall.sector]);
    const int extrusion = AppendSector(level, std::move(sector), quad);

    // Taken only after the append, which could have moved the sector that holds this wall.
    const CDataWall& model = level.m_pSectors[wall.sector].m_pWalls[wall.wall];
    for (int i = 0; i < kNearWall; ++i) {
        CDataWall& side = level.m_pSectors[extrusion].m_pWalls[i];
        // The copy brings the model's number, ends and link along, so these are set anew below.
        // The near wall is not copied and keeps the default textures.
        side = model;
        side.m_nNumber = kNewWall;
        side.m_nLeft = i;
        side.m_nRight = i + 1;
        ClearLink(side);
    }
    LinkWalls(level, wall, {extrusion, kNearWall});
    return extrusion;
}

}  // namespace

// The corners are worked out before the level is touched. The parent is used for subsectors and
// gaps only.
int CreatePolygon(CDataLevel& level, const PolygonShape& shape, const Site& site, int parent) {
    const std::vector<Point> corners = PolygonCorners(shape, site);
    if (shape.kind == PolygonKind::kNewSector) return AppendSector(level, NewSector(level, site.layer), corners);
    if (shape.kind == PolygonKind::kSubsector) return CreateSubsector(level, corners, parent);
    AddPolygonLoop(level, level.m_pSectors[parent], corners);
    return parent;
}

int CreateCylinder(CDataLevel& level, const CylinderShape& shape, const Site& site) {
    if (shape.inner_radius < 0) throw Error("The inner radius must not be negative.");
    std::vector<Point> corners;
    // The inner arc is walked from north counter-clockwise and the outer one back again, which
    // makes the whole outline clockwise. With two sides and 180 degrees, the six corners lie at 0,
    // 90, 180 and then 180, 90, 0.
    for (int i = 0; i < 2 * shape.sides + 2; ++i) {
        const bool inner = i <= shape.sides;
        const double angle = (inner ? i : 2 * shape.sides - i + 1) * shape.angle / (shape.sides * 180.0) * kPi;
        const double radius = inner ? shape.inner_radius : shape.outer_radius;
        // Rounding irons out the last bits of sine and cosine, by which the two ends of a full
        // circle would differ.
        const Point corner = Grid{}.Snap(site.centre + Point{-std::sin(angle), std::cos(angle)} * radius);
        corners.push_back(shape.snap ? site.grid.Snap(corner) : corner);
    }
    if (!IsClockwiseOutline(corners)) {
        // The grid is blamed only when it was really used; otherwise the numbers themselves leave
        // no sound outline.
        if (shape.snap && site.grid.on) RefuseGrid();
        throw Error("The cylinder is too small for that many sides.");
    }
    return AppendSector(level, NewSector(level, site.layer), corners);
}

int ExtrudeWall(CDataLevel& level, WallRef wall, double distance, Grid grid) {
    const Segment ends = RequireEnds(level, wall);
    // This is the wall's direction turned left and scaled to the distance. A wall from (0, 0) to
    // (10, 0) with distance 8 gives (0, 8). A distance of zero or less finds no room below.
    const Point offset = Point{-ends.Direction().z, ends.Direction().x} * (distance / ends.Length());
    // A grid that is coarser than the extrusion would flatten it, and is passed over.
    for (const Grid tried : {grid, Grid{}}) {
        // Only the far corners are rounded; the near ones must stay on the wall that is linked to
        // them.
        const Quad quad{ends.left, tried.Snap(ends.left + offset), tried.Snap(ends.right + offset), ends.right};
        if (IsExtrusion(quad)) return AppendExtrusion(level, wall, quad);
    }
    throw Error("There is no room for the new sector.");
}

int ExtrudeWallTo(CDataLevel& level, WallRef wall, WallRef target) {
    const Segment near = RequireEnds(level, wall);
    const Segment far = RequireEnds(level, target);
    // Walls that face each other run in opposite directions, so the target's right end lies across
    // from the near wall's left end. The far wall then runs against the target and can be linked
    // to it.
    const Quad quad{near.left, far.right, far.left, near.right};
    if (!IsClockwiseOutline(quad))
        throw Error("The walls must face each other,\nwith room for the new sectors between them.");
    const int extrusion = AppendExtrusion(level, wall, quad);
    LinkWalls(level, target, {extrusion, kFarWall});
    return extrusion;
}

WallRef SplitWall3(CDataLevel& level, WallRef wall, double width, std::optional<Grid> snap) {
    const Segment ends = RequireEnds(level, wall);
    const auto is_in_order = [&](Point from, Point to) {
        const std::array along{ends.left, from, to, ends.right};
        return std::ranges::adjacent_find(along, [&](Point a, Point b) {
                   // Written as a negation so that NaN is refused as well. Pieces shorter than the
                   // file can tell apart are refused too.
                   return !(Dot(b - a, ends.Direction()) > 0) || SamePlace(a, b);
               }) == along.end();
    };
    const auto [first, second] = level.GetCenteredSplitPoints(wall.sector, wall.wall, width);
    Point from = PlaceOf(first);
    Point to = PlaceOf(second);
    // Checked before snapping, so that a bad width is not reported as a coarse grid. On a wall
    // from 0 to 10, split points at 3 and 7 pass here, but a grid of 8 moves the first onto 0 and
    // is refused below.
    if (!is_in_order(from, to)) throw Error("The width must be greater than 0\nand less than the length of the wall.");
    if (snap) {
        from = snap->Snap(from);
        to = snap->Snap(to);
        if (!is_in_order(from, to)) RefuseGrid();
    }

    // The second split halves the first half again, so wall 5 becomes 5, 6 and 7 and the middle is
    // 6. The midpoints are provisional, and both are moved into place below.
    const WallRef middle{wall.sector, InsertWall(level, InsertWall(level, wall)).wall + 1};
    CDataSector& sector = level.m_pSectors[wall.sector];
    MoveTo(sector.m_pVertices[sector.m_pWalls[middle.wall].m_nLeft], from);
    MoveTo(sector.m_pVertices[sector.m_pWalls[middle.wall].m_nRight], to);
    return middle;
}

}  // namespace df::skarn
