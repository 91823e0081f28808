/*
 * Checks selection entries against the document and turns them into status texts. An entry holds
 * bare indices whose meaning depends on the edit mode, so DescribeSelection asks Exists first and
 * indexes without checks after that. VertexPlace leaves the same check to its caller.
 */
#include "skarn/views/map/selected.h"

namespace df::skarn {
namespace {

// This table and the next are indexed by the value of an enum, so their order must follow it.
constexpr const char* kMapToolNames[] = {"Normal", "Ambiance", "Damage", "Altitude", "Skies & Pits"};
constexpr const char* kModeNames[] = {"Sector mode", "Wall mode", "Vertex mode", "Object mode", ""};

std::string Capitalized(std::string_view text) {
    std::string result = ToLower(text);
    if (!result.empty()) result.front() = ToUpper(result.front());
    return result;
}

}  // namespace

bool Exists(const Document& document, const CSelItem& item) {
    const CDataSector* sector = ItemAt(document.Level().m_pSectors, item.m_nSector);
    switch (document.m_nEditMode) {
        case EditMode::kSector: return sector != nullptr;
        case EditMode::kWall: return sector != nullptr && HasIndex(sector->m_pWalls, item.m_nWall);
        case EditMode::kVertex: return sector != nullptr && HasIndex(sector->m_pVertices, item.m_nVertex);
        case EditMode::kObject: return HasIndex(document.Objects().m_pObjects, item.m_nObject);
        case EditMode::kPerspective: break;
    }
    return false;
}

Point VertexPlace(const CDataLevel& level, const CSelItem& item) {
    return PlaceOf(level.m_pSectors[item.m_nSector].m_pVertices[item.m_nVertex]);
}

StatusTexts DescribeSelection(const Document& document, const Selection& selection) {
    const EditMode mode = document.m_nEditMode;
    // Only the first entry is described. In the perspective Exists is false, so that mode returns
    // here and the code below sees only the other four.
    if (selection.empty() || !Exists(document, selection.front())) {
        return {kModeNames[static_cast<int>(mode)],
                mode == EditMode::kSector ? kMapToolNames[static_cast<int>(document.m_nMapTool)] : ""};
    }
    const CSelItem& item = selection.front();
    if (mode == EditMode::kObject) {
        const CDataObjectItem& object = document.Objects().m_pObjects[item.m_nObject];
        return {Capitalized(object.m_strClass), Capitalized(object.m_strData)};
    }
    const std::string& name = document.Level().m_pSectors[item.m_nSector].m_strName;
    if (mode == EditMode::kSector) return {"Sector " + Decimal(item.m_nSector), name};
    // Wall 3 of a sector named "lift" gives "lift" and "Wall 3".
    return {name, mode == EditMode::kWall ? "Wall " + Decimal(item.m_nWall) : "Vertex " + Decimal(item.m_nVertex)};
}

}  // namespace df::skarn
