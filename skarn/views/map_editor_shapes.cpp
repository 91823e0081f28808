/*
 * Builds new sectors from selected items or at the middle of the view. Conditions are checked and
 * the site is read before the geometry functions go to work on the level copy that Restructure
 * hands them, so the level keeps its old state if they throw. Doors, staircases and elevators
 * share CreatePassage, which joins two selected walls and empties the selection afterwards.
 */
#include <algorithm>

#include "common/base/error.h"
#include "skarn/views/map/selected.h"
#include "skarn/views/map_editor.h"

namespace df::skarn {

void CMapEditor::CreatePolygon(const PolygonShape& shape) {
    const std::vector<int> selected = SelectedSectors();
    // A new sector needs no selection; the other kinds are given the first selected sector and do
    // nothing without one.
    if (shape.kind != PolygonKind::kNewSector && selected.empty()) return;
    const Site site{Viewport().Centre(), m_pDoc.m_nLayer, Viewport().grid};
    Restructure([&](CDataLevel& level) {
        // Assigned only after the geometry function has returned, so a throw leaves the old
        // selection.
        m_pSelection = {
            {.m_nSector = skarn::CreatePolygon(level, shape, site, selected.empty() ? -1 : selected.front())}};
    });
}

void CMapEditor::CreateCylinder(const CylinderShape& shape) {
    const Site site{Viewport().Centre(), m_pDoc.m_nLayer, Viewport().grid};
    Restructure(
        [&](CDataLevel& level) { m_pSelection.push_back({.m_nSector = skarn::CreateCylinder(level, shape, site)}); });
}

void CMapEditor::ExtrudeWall(double distance) {
    const std::optional<WallRef> wall = SelectedWall();
    if (!wall) return;
    if (IsAdjoined(m_pDoc.Level(), *wall)) {
        throw Error("Extruding of wall not possible since\nthe wall is linked to another wall.");
    }
    Restructure([&](CDataLevel& level) {
        m_pSelection = {
            {.m_nSector = skarn::ExtrudeWall(level, *wall, distance, Viewport().grid), .m_nWall = kNearWall}};
    });
}

bool CMapEditor::CanConnect() const {
    // The first size makes the two indexes valid, the second shows that both walls still exist.
    return m_pDoc.m_nEditMode == EditMode::kWall && m_pSelection.size() == 2 && SelectedItems().size() == 2 &&
           m_pSelection[0].m_nSector != m_pSelection[1].m_nSector;
}

void CMapEditor::RequireUnlinkedWalls(std::string_view passage) const {
    // Does not check that the walls exist; CanConnect has to be true first.
    if (std::ranges::any_of(m_pSelection,
                            [&](const CSelItem& item) { return IsAdjoined(m_pDoc.Level(), WallOf(item)); })) {
        throw Error("You cannot create " + std::string(passage) + "\nbetween walls already linked.");
    }
}

double CMapEditor::PassageHeight() const {
    const auto height = [&](const CSelItem& item) {
        const CDataSector& sector = m_pDoc.Level().m_pSectors[item.m_nSector];
        // A floor at 0 and a ceiling at -12.5 give 12.5, since the ceiling has the smaller value.
        return RoundToHundredth(sector.m_dFloorAltitude - sector.m_dCeilingAltitude);
    };
    return std::min(height(m_pSelection[0]), height(m_pSelection[1]));
}

void CMapEditor::CreatePassage(std::string_view passage,
                               const std::function<void(CDataLevel&, const PassageSite&)>& build) {
    if (!CanConnect()) return;
    RequireUnlinkedWalls(passage);
    const PassageSite site{WallOf(m_pSelection[0]), WallOf(m_pSelection[1]), Viewport().grid};
    Restructure([&](CDataLevel& level) { build(level, site); });
    // Not reached when the build throws, so the two walls then stay selected.
    m_pSelection.clear();
}

void CMapEditor::CreateDoor(const PassageShape& shape, PassageType type) {
    CreatePassage("a door",
                  [&](CDataLevel& level, const PassageSite& site) { skarn::CreateDoor(level, site, shape, type); });
}

void CMapEditor::CreateStaircase(const PassageShape& shape, int steps) {
    CreatePassage("a staircase", [&](CDataLevel& level, const PassageSite& site) {
        skarn::CreateStaircase(level, site, shape, steps);
    });
}

void CMapEditor::CreateElevator(const PassageShape& shape, PassageType type) {
    // Stays empty when the walls cannot be connected, and then no logic is added.
    std::optional<CInfItem> logic;
    CreatePassage("an elevator", [&](CDataLevel& level, const PassageSite& site) {
        // An open INF editor may hold names that the level's logic does not have yet.
        const CInfFile& inf = m_pDoc.m_pWorkInf != nullptr ? *m_pDoc.m_pWorkInf : m_pDoc.Inf();
        logic = skarn::CreateElevator(level, inf, site, shape, type);
    });
    // Added after Restructure, so the renumbering of the older logic passes the new item by.
    if (logic) m_pDoc.ChangeInf([&](CInfFile& inf) { inf.m_pItems.push_back(*logic); });
}

}  // namespace df::skarn
