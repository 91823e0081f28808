/*
 * Moves the selected sectors, walls, vertices or objects with the mouse and selects what lies in a
 * rubber band. A drag is a series of calls: each takes the anchor pixel, moves the selection and
 * returns the anchor for the next call, so the caller has to pass it on. The map mode decides
 * which multiselection counts, and the current item is always part of it. Moving changes
 * coordinates alone; RelayerSelectedObjects then finds the sectors of moved objects.
 */
#include "kelvor/mapper/dragging.h"

#include <algorithm>
#include <set>

#include "kelvor/level/layering.h"
#include "kelvor/level/queries.h"
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

constexpr std::size_t kMostObjectsWithoutProgress = 8;

// A set, so that a current item which is also multiselected is moved once. The current number may
// point at nothing; the lookups that follow skip it.
template <typename Key>
std::set<Key> WithCurrent(const OrderedSet<Key>& multiselection, Key current) {
    std::set<Key> keys(multiselection.begin(), multiselection.end());
    keys.insert(current);
    return keys;
}

void AddEnds(const Level& level, SectorItem key, std::set<SectorItem>& vertices) {
    if (const TWALL* wall = WallAt(level, key))
        vertices.insert({{key.sector, wall->LeftVx}, {key.sector, wall->RightVx}});
}

// Adjoin and Mirror name the sector and the wall on the other side. Its ends move along, because
// otherwise the two rooms would come apart at their shared edge.
void AddEndsOfBothSides(const Level& level, SectorItem key, std::set<SectorItem>& vertices) {
    AddEnds(level, key, vertices);
    if (const TWALL* wall = WallAt(level, key)) AddEnds(level, {wall->Adjoin, wall->Mirror}, vertices);
}

// Collects the vertices before anything moves. Neighbouring walls share a vertex, and a sector's
// walls name vertices that are already in the list; the set keeps such a vertex from being moved
// by two or more times the distance.
std::set<SectorItem> MovingVertices(const Level& level, const EditState& edit) {
    if (edit.MapMode == Mode::kVertices) return WithCurrent(edit.VXMultis, {edit.CurSC, edit.CurVX});
    std::set<SectorItem> vertices;
    if (edit.MapMode == Mode::kWalls) {
        for (const SectorItem wall : WithCurrent(edit.WLMultis, {edit.CurSC, edit.CurWL})) {
            AddEndsOfBothSides(level, wall, vertices);
        }
        return vertices;
    }
    for (const int number : WithCurrent(edit.SCMultis, edit.CurSC)) {
        const TSECTOR* sector = ItemAt(level.SectorList, number);
        if (sector == nullptr) continue;
        // Taken from the vertex list and not just from the walls, so that a vertex which no wall
        // uses moves too. The walls then add the vertices of the adjoining sectors.
        for (int vertex = 0; vertex < CountOf(sector->Vertices); ++vertex) vertices.insert({number, vertex});
        for (int wall = 0; wall < CountOf(sector->Walls); ++wall) AddEndsOfBothSides(level, {number, wall}, vertices);
    }
    return vertices;
}

template <typename Item>
std::optional<MapPoint> PlaceOf(const Item* item) {
    return item != nullptr ? std::optional<MapPoint>({item->X, item->Z}) : std::nullopt;
}

// The point of the current item that a drag brings onto the grid or onto its target.
std::optional<MapPoint> ReferencePoint(const Level& level, const EditState& edit) {
    // A sector is represented by its vertex 0 and a wall by its left vertex. A missing item gives
    // no point, and the drag then moves nothing.
    const TWALL* wall = WallAt(level, {edit.CurSC, edit.CurWL});
    switch (edit.MapMode) {
        case Mode::kSectors: return PlaceOf(VertexAt(level, {edit.CurSC, 0}));
        case Mode::kWalls: return PlaceOf(VertexAt(level, {edit.CurSC, wall != nullptr ? wall->LeftVx : kNone}));
        case Mode::kVertices: return PlaceOf(VertexAt(level, {edit.CurSC, edit.CurVX}));
        case Mode::kObjects: break;
    }
    return PlaceOf(ItemAt(level.ObjectList, edit.CurOB));
}

// Looks for the item nearest to the mouse on the current layer. If that is the current object, or
// a vertex of the current sector, there is no target: the next nearest is not tried, and the
// selection is not pulled onto itself.
std::optional<MapPoint> SnapTarget(const Level& level, const EditState& edit, MapPoint mouse) {
    if (edit.MapMode == Mode::kObjects) {
        const auto object = GetNearestOB(level, edit.CurrentLayer, edit.DiffFilter, mouse.x, mouse.z);
        return object && *object != edit.CurOB ? PlaceOf(&level.ObjectList[*object]) : std::nullopt;
    }
    const auto vertex = GetNearestVX(level, edit.CurrentLayer, mouse.x, mouse.z);
    return vertex && vertex->sector != edit.CurSC ? PlaceOf(VertexAt(level, *vertex)) : std::nullopt;
}

// The whole selection shifts by the distance between the two points and keeps its shape. The pixel
// of the target becomes the new anchor, since the reference point now lies there.
Pixel MoveOnto(Workspace& workspace, MapPoint reference, MapPoint target) {
    MoveSelectionBy(workspace, target.x - reference.x, target.z - reference.z);
    return PixelOf(workspace.edit, target);
}

// A sector needs all its vertices inside, and a wall both ends; crossing the band is not enough.
// Walls whose ends cannot be looked up are skipped.
template <typename Test>
void MultiselectInSector(const TSECTOR& sector, int number, EditState& edit, Test is_inside) {
    const auto holds = [&](const TVERTEX& vertex) { return is_inside({vertex.X, vertex.Z}); };
    if (edit.MapMode == Mode::kSectors) {
        if (std::ranges::all_of(sector.Vertices, holds)) MultiselectSector(edit, number);
    } else if (edit.MapMode == Mode::kWalls) {
        for (int wall = 0; wall < CountOf(sector.Walls); ++wall) {
            const std::optional<WallLine> line = LineOf(sector, sector.Walls[wall]);
            if (line && is_inside({line->x1, line->z1}) && is_inside({line->x2, line->z2})) {
                MultiselectWall(edit, {number, wall});
            }
        }
    } else {
        for (int vertex = 0; vertex < CountOf(sector.Vertices); ++vertex) {
            if (holds(sector.Vertices[vertex])) MultiselectVertex(edit, {number, vertex});
        }
    }
}

}  // namespace

// Modified is set when an item is really found, so a selection that points at nothing leaves the
// level unmodified.
void MoveSelectionBy(Workspace& workspace, double dx, double dz) {
    const auto move = [&](auto* item) {
        if (item == nullptr) return;
        item->X += dx;
        item->Z += dz;
        workspace.level.Modified = true;
    };
    auto& [level, edit, settings] = workspace;
    if (edit.MapMode == Mode::kObjects) {
        for (const int object : WithCurrent(edit.OBMultis, edit.CurOB)) move(ItemAt(level.ObjectList, object));
    } else {
        for (const SectorItem vertex : MovingVertices(level, edit)) move(VertexAt(level, vertex));
    }
}

// At zoom 2 a mouse 10 pixels right of the anchor and 6 above it moves the selection by 5 in X and
// 3 in Z; the y difference is reversed because screen y grows downwards. With the grid on, the
// anchor returned is the pixel of the snapped point and not the mouse. Movements smaller than a
// grid step therefore add up over the calls instead of being lost.
Pixel DragSelection(Workspace& workspace, Pixel anchor, Pixel mouse) {
    const EditState& edit = workspace.edit;
    const std::optional<MapPoint> reference = ReferencePoint(workspace.level, edit);
    if (!reference) return anchor;
    const double dx = (mouse.x - anchor.x) / edit.Zoom;
    const double dz = (anchor.y - mouse.y) / edit.Zoom;
    if (edit.GridOn) return MoveOnto(workspace, *reference, SnapToGrid(edit, {reference->x + dx, reference->z + dz}));
    MoveSelectionBy(workspace, dx, dz);
    return mouse;
}

// Without a target nothing moves and the anchor stays, so the way the mouse has gone still counts
// in a later call.
Pixel SnapDragSelection(Workspace& workspace, Pixel anchor, Pixel mouse) {
    const std::optional<MapPoint> reference = ReferencePoint(workspace.level, workspace.edit);
    const std::optional<MapPoint> target = SnapTarget(workspace.level, workspace.edit, PointOf(workspace.edit, mouse));
    return reference && target ? MoveOnto(workspace, *reference, *target) : anchor;
}

void RelayerSelectedObjects(Workspace& workspace, Progress& progress) {
    auto& [level, edit, settings] = workspace;
    // The current object has moved too, whether or not it is multiselected.
    LayerObject(level, edit.CurOB);
    if (edit.OBMultis.empty()) return;
    // LayerUnplacedObjects leaves an object that has a sector alone, so the old numbers must be
    // cleared first or the moved objects would keep them.
    for (const int number : edit.OBMultis) {
        if (TOB* object = ItemAt(level.ObjectList, number)) object->Sec = kNone;
    }
    // Eight selected objects are still handled without progress, nine with it.
    if (edit.OBMultis.size() > kMostObjectsWithoutProgress) {
        LayerObjects(level, progress);
    } else {
        LayerUnplacedObjects(level);
    }
}

void RubberBandSelect(Workspace& workspace, Pixel corner, Pixel opposite) {
    const Level& level = workspace.level;
    EditState& edit = workspace.edit;
    const PixelRect band = RectBetween(corner, opposite);
    if (band.IsEmpty()) return;
    // Compares rounded pixels and not map units, so that the choice agrees with what is drawn
    // inside the band.
    const auto is_inside = [&](MapPoint point) { return band.Contains(PixelOf(edit, point)); };

    if (edit.MapMode == Mode::kObjects) {
        for (int number = 0; number < CountOf(level.ObjectList); ++number) {
            const TOB& object = level.ObjectList[number];
            // With ShowShadow on, the items of other layers can be selected as well; the same
            // holds for the sectors below.
            const bool in_reach = edit.ShowShadow || IsObjectOnLayer(level, object, edit.CurrentLayer);
            if (in_reach && is_inside({object.X, object.Z})) MultiselectObject(edit, number);
        }
        return;
    }
    for (int number = 0; number < CountOf(level.SectorList); ++number) {
        const TSECTOR& sector = level.SectorList[number];
        if (edit.ShowShadow || sector.Layer == edit.CurrentLayer) MultiselectInSector(sector, number, edit, is_inside);
    }
}

}  // namespace df::kelvor
