/*
 * Turns a pixel or a rectangle of pixels into selection entries. ForEachItem supplies the
 * candidates for the edit mode and layer, Distance or the rectangle test judges each, and the
 * callers keep the nearest one or all that pass. Distances are sums of pixels for sectors, level
 * units for walls and pixels for vertices and objects, so they compare only within one mode.
 */
#include "skarn/views/map/picking.h"

#include <algorithm>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/selected.h"

namespace df::skarn {
namespace {

constexpr int kReach = 10;  // pixels

// Calls the visitor with an entry for every item of the edit mode on the current layer.
template <typename Visitor>
void ForEachItem(const Document& document, Visitor visit) {
    const CDataLevel& level = document.Level();
    if (document.m_nEditMode == EditMode::kObject) {
        const std::vector<CDataObjectItem>& objects = document.Objects().m_pObjects;
        for (int i = 0; i < CountOf(objects); ++i) {
            if (IsOnLayer(level, objects[i], document.m_nLayer)) visit(CSelItem{.m_nObject = i});
        }
        return;
    }
    for (int s = 0; s < CountOf(level.m_pSectors); ++s) {
        const CDataSector& sector = level.m_pSectors[s];
        if (sector.m_nLayer != document.m_nLayer) continue;
        if (document.m_nEditMode == EditMode::kSector) {
            visit(CSelItem{.m_nSector = s});
        } else if (document.m_nEditMode == EditMode::kWall) {
            for (int i = 0; i < CountOf(sector.m_pWalls); ++i) visit(CSelItem{.m_nSector = s, .m_nWall = i});
        } else if (document.m_nEditMode == EditMode::kVertex) {
            for (int i = 0; i < CountOf(sector.m_pVertices); ++i) visit(CSelItem{.m_nSector = s, .m_nVertex = i});
        }
    }
}

// Of a vertex or an object.
Point PlaceOf(const Document& document, const CSelItem& item) {
    return item.m_nObject >= 0 ? PlaceOf(document.Objects().m_pObjects[item.m_nObject])
                               : VertexPlace(document.Level(), item);
}

// Pixels as points of a plane whose second axis points up, like the level's.
Point Upright(Pixel pixel) {
    return {static_cast<double>(pixel.x), static_cast<double>(-pixel.y)};
}

// Of nested sectors, the one whose corners lie closest round the click wins.
std::optional<double> SectorDistance(const CDataSector& sector, const MapViewport& viewport, Pixel click) {
    std::vector<Point> outline = CornersOf(sector, OutlineOf(sector));
    for (Point& corner : outline) corner = Upright(viewport.ToScreen(corner));
    if (!PointInPolygon(outline, Upright(click))) return std::nullopt;
    double sum = 0;
    // The outline leaves out the holes, so a click in an island is inside the surrounding sector
    // too, and the sum has to decide. At the common centre of two squares with sides of 10 and 100
    // pixels the sums are about 28 and 283, so the inner one wins.
    for (const Point corner : outline) sum += Segment{corner, Upright(click)}.Length();
    return sum;
}

// A wall is hit from its own sector's side only.
std::optional<double> WallDistance(Segment wall, const MapViewport& viewport, Pixel click) {
    const Point place = viewport.ToWorld(click);
    // The cross product is the wall's length times the signed distance from its line, positive on
    // the far side. For a wall from (0, 0) to (10, 0) and a click at (5, -2) it is -20, so the
    // distance is 20 / 10 = 2.
    const double side = Cross(wall.Direction(), place - wall.left);
    // A wall without length has no side, and the division below would be by zero.
    if (side > 0 || wall.left == wall.right) return std::nullopt;
    const double distance = -side / wall.Length();
    // The reach is turned into level units, since the distance is in those.
    if (distance >= viewport.ScreenToWorldX(kReach) - viewport.ScreenToWorldX(0)) return std::nullopt;
    // So far only the distance from the endless line is known. The box round both ends, widened by
    // that distance, cuts off clicks past the ends: for the wall above and a click at (20, -2) it
    // reaches only to x = 12.
    Bounds around;
    for (const Point end : {wall.left, wall.right}) {
        around.Add(end - Point{distance, distance});
        around.Add(end + Point{distance, distance});
    }
    return around.Contains(place) ? std::optional(distance) : std::nullopt;
}

std::optional<double> Distance(const Document& document, const CSelItem& item, const MapViewport& viewport,
                               Pixel click) {
    if (document.m_nEditMode == EditMode::kSector) {
        return SectorDistance(document.Level().m_pSectors[item.m_nSector], viewport, click);
    }
    if (document.m_nEditMode == EditMode::kWall) {
        const std::optional<Segment> ends = EndsOf(document.Level(), WallOf(item));
        return ends ? WallDistance(*ends, viewport, click) : std::nullopt;
    }
    const double distance = Segment{Upright(viewport.ToScreen(PlaceOf(document, item))), Upright(click)}.Length();
    return distance < kReach ? std::optional(distance) : std::nullopt;
}

}  // namespace

std::optional<CSelItem> ItemAtPixel(const Document& document, const MapViewport& viewport, Pixel pixel) {
    std::optional<CSelItem> best;
    double best_distance = HUGE_VAL;
    ForEachItem(document, [&](const CSelItem& item) {
        // An item that is not hit counts as infinitely far and cannot pass the strict comparison,
        // so `best` stays empty when nothing is hit.
        const double distance = Distance(document, item, viewport, pixel).value_or(HUGE_VAL);
        if (distance < best_distance) {
            best = item;
            best_distance = distance;
        }
    });
    return best;
}

void DeselectEnclosedSectors(const CDataLevel& level, Selection& selection) {
    // All islands are gathered before anything is erased, so the order of the selection does not
    // matter. IslandsOf goes through every depth of nesting, so an inner island is dropped even if
    // the sector between is not selected.
    std::set<int> islands;
    for (const CSelItem& item : selection) {
        for (const int island : IslandsOf(level, item.m_nSector)) islands.insert(island);
    }
    std::erase_if(selection, [&](const CSelItem& item) { return islands.contains(item.m_nSector); });
}

Selection ItemsInRect(const Document& document, const MapViewport& viewport, const PixelRect& rect) {
    const auto holds = [&](Point place) {
        return viewport.IsVisible(place) && rect.Contains(viewport.ToScreen(place));
    };
    const auto holds_item = [&](const CSelItem& item) {
        if (document.m_nEditMode == EditMode::kSector) {
            const std::vector<CDataVertex>& vertices = document.Level().m_pSectors[item.m_nSector].m_pVertices;
            // all_of is true for an empty range, so a sector without vertices has to be ruled out
            // separately.
            return !vertices.empty() &&
                   std::ranges::all_of(vertices, [&](const CDataVertex& vertex) { return holds(PlaceOf(vertex)); });
        }
        if (document.m_nEditMode == EditMode::kWall) {
            const std::optional<Segment> ends = EndsOf(document.Level(), WallOf(item));
            return ends && holds(ends->left) && holds(ends->right);
        }
        return holds(PlaceOf(document, item));
    };
    Selection items;
    ForEachItem(document, [&](const CSelItem& item) {
        if (holds_item(item)) items.push_back(item);
    });
    if (document.m_nEditMode == EditMode::kSector) DeselectEnclosedSectors(document.Level(), items);
    return items;
}

}  // namespace df::skarn
