/*
 * Turns presses, rectangles and drags of the mouse into a selection and into moves of vertices and
 * objects. Select sets both drag points to the press, Drag moves only the second, and EndDrag
 * applies their difference; until then nothing in the level moves. EndDrag first collects what has
 * to move, including the vertices of linked walls, and then shifts it all by one common distance.
 */
#include <algorithm>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/selected.h"
#include "skarn/views/map_editor.h"

namespace df::skarn {
namespace {

// The vertices that a drag moves, each once. The first of them is the one that lands on the grid.
class MoveList {
public:
    explicit MoveList(CDataLevel& level) : level_(level) {}

    void Add(CDataVertex* vertex) {
        // A vertex listed twice would be shifted twice, and neighbouring walls can share an end.
        if (vertex != nullptr && known_.insert(vertex).second) vertices.push_back(vertex);
    }

    // The ends of the wall and of the wall on its other side.
    void AddWallVertices(WallRef wall) {
        const CDataWall& record = level_.m_pSectors[wall.sector].m_pWalls[wall.wall];
        for (const WallRef side : {wall, WallRef{record.m_nAdjoin, record.m_nMirror}}) {
            const CDataWall* found = WallAt(level_, side);
            if (found == nullptr) continue;
            Add(ItemAt(level_.m_pSectors[side.sector].m_pVertices, found->m_nLeft));
            Add(ItemAt(level_.m_pSectors[side.sector].m_pVertices, found->m_nRight));
        }
    }

    void AddSector(int sector) {
        for (int i = 0; i < CountOf(level_.m_pSectors[sector].m_pWalls); ++i) AddWallVertices({sector, i});
    }

    // Those of any sector that lie on one of the list.
    void AddOverlapped() {
        // Collected first, so only places that were in the list at the start count and the
        // additions draw in no others.
        std::set<PlaceKey> places;
        for (const CDataVertex* vertex : vertices) places.insert(KeyOf(PlaceOf(*vertex)));
        for (CDataSector& sector : level_.m_pSectors) {
            for (CDataVertex& vertex : sector.m_pVertices) {
                if (places.contains(KeyOf(PlaceOf(vertex)))) Add(&vertex);
            }
        }
    }

    std::vector<CDataVertex*> vertices;

private:
    CDataLevel& level_;
    std::set<const CDataVertex*> known_;
};

// Keeps the first entry for each place.
void RemoveDuplicateVertices(const CDataLevel& level, Selection& selection) {
    std::set<PlaceKey> places;
    Selection kept;
    for (const CSelItem& item : selection) {
        // A newly picked vertex is at the front, so it wins over an earlier entry at its place.
        if (places.insert(KeyOf(VertexPlace(level, item))).second) kept.push_back(item);
    }
    selection = std::move(kept);
}

// The grid line towards zero; but a value that misses a line only by its last bits is on that line.
double CutToGrid(double value, double step) {
    constexpr double kNoise = 1e-6;
    // At a step of 8, 23.5 gives 16 and -23.5 gives -16, while 23.9999999 is lifted just above 24
    // by the added noise and gives 24.
    return std::trunc((value + std::copysign(kNoise, value)) / step) * step;
}

}  // namespace

Point CMapEditor::PointerPlace(Pixel pixel) const {
    const MapViewport viewport = Viewport();
    return viewport.grid.on ? viewport.grid.Snap(viewport.ToWorld(pixel)) : viewport.ToWorld(pixel);
}

void CMapEditor::Select(Pixel pixel, bool toggle) {
    m_ptAnchor = m_ptDrag = PointerPlace(pixel);
    // Entries whose item has gone are dropped before the hit is compared with the rest.
    m_pSelection = SelectedItems();
    if (m_pDoc.m_nEditMode == EditMode::kObject) AssignObjectsToSectors();

    const std::optional<CSelItem> hit = ItemAtPixel(m_pDoc, Viewport(), pixel);
    const auto selected = hit ? std::ranges::find(m_pSelection, *hit) : m_pSelection.end();
    if (selected != m_pSelection.end()) {
        // A plain press on a selected item keeps them all, so that they can be dragged together.
        if (toggle) m_pSelection.erase(selected);
    } else {
        if (!toggle) m_pSelection.clear();
        // At the front, because EndDrag puts the first entry's vertex or object on the grid.
        if (hit) m_pSelection.insert(m_pSelection.begin(), *hit);
    }
    if (m_pDoc.m_nEditMode == EditMode::kVertex) RemoveDuplicateVertices(m_pDoc.Level(), m_pSelection);
}

void CMapEditor::SelectRect(const PixelRect& rect) {
    if (m_pDoc.m_nEditMode == EditMode::kObject) AssignObjectsToSectors();
    m_pSelection = ItemsInRect(m_pDoc, Viewport(), rect);
}

void CMapEditor::Drag(Pixel pixel) {
    m_ptDrag = PointerPlace(pixel);
}

bool CMapEditor::EndDrag() {
    Point delta = m_ptDrag - m_ptAnchor;
    // Makes the two points equal, so the difference has to be taken before.
    CancelDrag();
    if (delta == Point{}) return false;

    const EditMode mode = m_pDoc.m_nEditMode;
    CDataLevel& level = m_pDoc.Level();
    MoveList list(level);
    std::vector<CDataObjectItem*> objects;
    for (const CSelItem& item : SelectedItems()) {
        if (mode == EditMode::kSector) list.AddSector(item.m_nSector);
        if (mode == EditMode::kWall) list.AddWallVertices(WallOf(item));
        if (mode == EditMode::kVertex) list.Add(&level.m_pSectors[item.m_nSector].m_pVertices[item.m_nVertex]);
        if (mode == EditMode::kObject) objects.push_back(&m_pDoc.Objects().m_pObjects[item.m_nObject]);
    }
    if (mode == EditMode::kVertex && app_.m_bMoveVertex) list.AddOverlapped();
    if (mode == EditMode::kSector) {
        const std::set<int> sectors = WithIslands(level, SelectedSectors());
        // The selected sectors were added above in the order of the selection, so the first vertex
        // is theirs; this pass brings in the islands.
        for (const int sector : sectors) list.AddSector(sector);
        // Looked up while the sectors are still in their old places, as the positions decide which
        // objects belong to them.
        objects = ObjectsMovingWith(sectors);
    }
    if (list.vertices.empty() && objects.empty()) return false;

    if (const Grid grid = Viewport().grid; grid.on) {
        const Point first = list.vertices.empty() ? PlaceOf(*objects.front()) : PlaceOf(*list.vertices.front());
        // With the first vertex at x = 10, a drag of 8 and a step of 8, 18 is cut to 16 and the
        // whole group moves by 6.
        delta = Point{CutToGrid(first.x + delta.x, grid.step), CutToGrid(first.z + delta.z, grid.step)} - first;
    }
    for (CDataVertex* vertex : list.vertices) MoveTo(*vertex, PlaceOf(*vertex) + delta);
    for (CDataObjectItem* object : objects) MoveTo(*object, PlaceOf(*object) + delta);
    MarkChanged();
    return true;
}

}  // namespace df::skarn
