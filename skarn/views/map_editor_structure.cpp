/*
 * Deletes, inserts and links the selected items. Deleting sectors and walls and inserting walls go
 * through Restructure, so that the logic follows the walls, while objects and links are changed
 * directly in the document. A removal shifts the indexes behind it, so deletions work from the
 * highest entry down, and the wall entries still waiting are corrected after each removal.
 */
#include <algorithm>
#include <tuple>

#include "skarn/views/geometry/links.h"
#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/geometry/structure.h"
#include "skarn/views/map/selected.h"
#include "skarn/views/map_editor.h"

namespace df::skarn {
namespace {

// A vertex stands for the wall that begins at it.
WallRef WallMeantBy(const CDataLevel& level, const CSelItem& item) {
    if (item.m_nVertex < 0) return WallOf(item);
    return {item.m_nSector, WallFrom(level.m_pSectors[item.m_nSector], item.m_nVertex)};
}

// Keeps the entries on the walls and vertices that they named, and drops those whose item has gone.
void Follow(Selection& items, const Removal& removal) {
    // If 2 is removed, 1 stays, 2 becomes -1 and 3 becomes 2; an unset -1 stays as it is.
    const auto follow = [](int& index, int removed) { index = index == removed ? -1 : index - (index > removed); };
    for (CSelItem& item : items) {
        if (item.m_nSector != removal.wall.sector) continue;
        follow(item.m_nWall, removal.wall.wall);
        if (removal.vertex) follow(item.m_nVertex, *removal.vertex);
    }
    std::erase_if(items, [](const CSelItem& item) { return item.m_nWall < 0 && item.m_nVertex < 0; });
}

}  // namespace

void CMapEditor::DeleteSelection(Prompter& prompter) {
    std::vector<CDataObjectItem>& objects = m_pDoc.Objects().m_pObjects;
    if (m_pDoc.m_nEditMode == EditMode::kSector) {
        const std::set<int> sectors = WithIslands(m_pDoc.Level(), SelectedSectors());
        // The objects' sector numbers must be up to date before they decide what is erased, and
        // the sectors go last because their removal shifts those numbers.
        skarn::AssignObjectsToSectors(m_pDoc.Level(), m_pDoc.Objects());
        std::erase_if(objects, [&](const CDataObjectItem& object) { return sectors.contains(object.m_nSector); });
        Restructure([&](CDataLevel& level) { DeleteSectors(level, sectors); });
    } else if (m_pDoc.m_nEditMode == EditMode::kObject) {
        // Highest first: erasing 5 and then 2 leaves 2 in place, whereas erasing 2 first would
        // move 5 to 4.
        std::set<int, std::greater<>> doomed;
        for (const CSelItem& item : SelectedItems()) doomed.insert(item.m_nObject);
        for (const int object : doomed) objects.erase(objects.begin() + object);
        if (!doomed.empty()) MarkChanged();
    } else {
        DeleteWalls(prompter);
    }
    m_pSelection.clear();
}

void CMapEditor::DeleteWalls(Prompter& prompter) {
    Selection pending = SelectedItems();
    m_pSelection.clear();
    // Sorted so that back() is the highest entry, whose removal disturbs the fewest of those still
    // waiting.
    std::ranges::sort(pending, {},
                      [](const CSelItem& item) { return std::tuple(item.m_nSector, item.m_nWall, item.m_nVertex); });
    bool refused = false;
    Restructure([&](CDataLevel& level) {
        while (!pending.empty()) {
            const WallRef wall = WallMeantBy(level, pending.back());
            pending.pop_back();
            if (wall.wall < 0) continue;
            // Judged on the copy as earlier deletions left it, so the order can decide which walls
            // of a small sector are refused.
            if (!CanDeleteWall(level, wall)) {
                refused = true;
                continue;
            }
            for (const Removal& removal : DeleteWall(level, wall)) Follow(pending, removal);
        }
    });
    // One warning covers all refusals, and the deletions that were possible are kept.
    if (refused) {
        const std::string item = m_pDoc.m_nEditMode == EditMode::kWall ? "wall" : "vertex";
        prompter.Warn({}, "Deletion of " + item + " not possible.\n\nSectors must have at least three walls.");
    }
}

bool CMapEditor::CanInsert() const {
    const EditMode mode = m_pDoc.m_nEditMode;
    if (mode == EditMode::kSector || mode == EditMode::kObject) return true;
    // Walls and vertices are inserted relative to an existing item, so exactly one must be
    // selected.
    return m_pSelection.size() == 1 && Exists(m_pDoc, m_pSelection.front());
}

void CMapEditor::InsertItem() {
    if (!CanInsert() || m_pDoc.m_nEditMode == EditMode::kSector) return;
    if (m_pDoc.m_nEditMode == EditMode::kObject) {
        CDataObjectItem object;
        MoveTo(object, Viewport().Centre());
        m_pSelection = {{.m_nObject = AppendObject(m_pDoc.Objects(), std::move(object))}};
        MarkChanged();
        return;
    }
    CSelItem& item = m_pSelection.front();
    WallRef wall = WallMeantBy(m_pDoc.Level(), item);
    if (!EndsOf(m_pDoc.Level(), wall)) return;
    Restructure([&](CDataLevel& level) { wall = InsertWall(level, wall); });
    if (item.m_nVertex >= 0) {
        // Read after Restructure, when the document's level holds the wall that InsertWall
        // returned; the selection moves to that wall's left vertex.
        item.m_nVertex = m_pDoc.Level().m_pSectors[wall.sector].m_pWalls[wall.wall].m_nLeft;
    } else {
        item.m_nWall = wall.wall;
    }
}

bool CMapEditor::CanLink() const {
    return SelectedWall() && !IsAdjoined(m_pDoc.Level(), *SelectedWall());
}

bool CMapEditor::CanUnlink() const {
    return SelectedWall() && IsAdjoined(m_pDoc.Level(), *SelectedWall());
}

void CMapEditor::LinkSelectedWall() {
    const std::optional<WallRef> wall = SelectedWall();
    if (wall && LinkToFacingWalls(m_pDoc.Level(), {&*wall, 1})) MarkChanged();
}

void CMapEditor::UnlinkWall() {
    const std::optional<WallRef> wall = SelectedWall();
    if (!wall || !PartnerOf(m_pDoc.Level(), *wall)) return;
    // Done on the level itself without Restructure, so no walls are renumbered here.
    Unlink(m_pDoc.Level(), *wall);
    MarkChanged();
}

}  // namespace df::skarn
