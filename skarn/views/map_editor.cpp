/*
 * Keeps a map view's selection, draws it and puts changes of the level's structure through one
 * path. Restructure numbers the walls, lets the change work on a copy, swaps the copy in and then
 * uses the old numbers to correct the wall numbers in the level's logic. The selection may still
 * hold entries whose item has gone, so the helpers that read it filter them out.
 */
#include "skarn/views/map_editor.h"

#include <algorithm>
#include <map>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/selected.h"

namespace df::skarn {
namespace {

void NumberWallsByPosition(CDataLevel& level) {
    for (CDataSector& sector : level.m_pSectors) {
        for (int position = 0; CDataWall & wall : sector.m_pWalls) wall.m_nNumber = position++;
    }
}

// From the number that the level's logic knows to the present position.
std::map<int, int> MovedWalls(const CDataSector& sector) {
    std::map<int, int> moved;
    for (int position = 0; position < CountOf(sector.m_pWalls); ++position) {
        // The number still tells the wall's place before the change: if wall 2 of the walls 0 to 3
        // was removed, the last one has number 3 at position 2, and the map sends 3 to 2.
        const int number = sector.m_pWalls[position].m_nNumber;
        if (number >= 0 && number != position) moved[number] = position;
    }
    return moved;
}

void RenumberLogic(Document& document) {
    // A pasted sector has the name of its original, and the logic means the first of them.
    std::set<std::string_view, LessNoCase> names;
    std::vector<std::pair<std::string_view, std::map<int, int>>> changes;
    for (const CDataSector& sector : document.Level().m_pSectors) {
        // Case does not count, so a later DOOR is passed over after Door. The views point into the
        // level's own strings, which must stay in place until the logic has been changed.
        if (sector.m_strName.empty() || !names.insert(sector.m_strName).second) continue;
        if (std::map<int, int> moved = MovedWalls(sector); !moved.empty())
            changes.emplace_back(sector.m_strName, moved);
    }
    if (changes.empty()) return;
    document.ChangeInf([&](CInfFile& inf) {
        for (const auto& change : changes) {
            const std::map<int, int>& moved = change.second;
            inf.RenumberWalls(change.first, [&](int wall) { return moved.contains(wall) ? moved.at(wall) : wall; });
        }
    });
}

}  // namespace

CMapEditor::~CMapEditor() {
    // Another editor may have become current since; its selection must stay registered.
    if (IsCurrent()) m_pDoc.m_pSelection = nullptr;
}

MapPicture CMapEditor::Draw(const MapViewport& viewport) {
    if (m_pDoc.m_nEditMode == EditMode::kObject) AssignObjectsToSectors();
    MapPicture picture = DrawMap(m_pDoc, m_pSelection, viewport);
    if (m_ptDrag != m_ptAnchor) DrawDragged(picture, m_pDoc, m_pSelection, viewport, m_ptDrag - m_ptAnchor);
    return picture;
}

void CMapEditor::AssignObjectsToSectors() {
    if (std::exchange(m_bObjectsDirty, false)) skarn::AssignObjectsToSectors(m_pDoc.Level(), m_pDoc.Objects());
}

void CMapEditor::FindSector(int index) {
    const CDataSector& sector = m_pDoc.Level().m_pSectors[index];
    m_pSelection = {{.m_nSector = index}};
    m_pDoc.m_nLayer = sector.m_nLayer;
    // Without vertices there is no middle, and the division below would be by zero.
    if (sector.m_pVertices.empty()) return;
    Point sum;
    for (const CDataVertex& vertex : sector.m_pVertices) sum = sum + PlaceOf(vertex);
    CenterOn(m_pDoc, surface, sum * (1.0 / CountOf(sector.m_pVertices)));
}

Selection CMapEditor::SelectedItems() const {
    Selection items = m_pSelection;
    std::erase_if(items, [&](const CSelItem& item) { return !Exists(m_pDoc, item); });
    return items;
}

std::vector<int> CMapEditor::SelectedSectors() const {
    std::vector<int> sectors;
    if (m_pDoc.m_nEditMode != EditMode::kSector) return sectors;
    for (const CSelItem& item : SelectedItems()) sectors.push_back(item.m_nSector);
    return sectors;
}

std::optional<WallRef> CMapEditor::SelectedWall() const {
    // Entries whose item has gone count too, so one live wall beside a dead entry gives nothing.
    if (m_pDoc.m_nEditMode != EditMode::kWall || m_pSelection.size() != 1) return std::nullopt;
    return Exists(m_pDoc, m_pSelection.front()) ? std::optional(WallOf(m_pSelection.front())) : std::nullopt;
}

std::vector<CDataObjectItem*> CMapEditor::ObjectsMovingWith(const std::set<int>& sectors) {
    std::vector<CDataObjectItem*> objects;
    if (!app_.m_bMoveObjects) return objects;
    // Done whatever m_bObjectsDirty says. Call this before the sectors move, and use the pointers
    // before objects are added or removed, which can leave them dangling.
    skarn::AssignObjectsToSectors(m_pDoc.Level(), m_pDoc.Objects());
    for (CDataObjectItem& object : m_pDoc.Objects().m_pObjects) {
        if (sectors.contains(object.m_nSector)) objects.push_back(&object);
    }
    return objects;
}

void CMapEditor::Restructure(const std::function<void(CDataLevel&)>& change) {
    // The copy must carry these numbers, for they are the record of where each wall stood.
    NumberWallsByPosition(m_pDoc.Level());
    CDataLevel level = m_pDoc.Level();
    change(level);
    // A change without effect leaves the document unmodified and the logic untouched.
    if (level == m_pDoc.Level()) return;
    m_pDoc.Level() = std::move(level);
    // Has to come before the walls are numbered again, which wipes out the old positions.
    RenumberLogic(m_pDoc);
    NumberWallsByPosition(m_pDoc.Level());
    MarkChanged();
}

void CMapEditor::MarkChanged() {
    m_bObjectsDirty = true;
    m_pDoc.SetModifiedFlag();
}

}  // namespace df::skarn
