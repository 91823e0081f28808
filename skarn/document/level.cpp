/*
 * Answers questions about a loaded level: the geometry of walls, the sectors behind them, layers
 * and names. Sectors, walls and vertices refer to each other by index, and an index from a file
 * may name nothing, so lookups go through ItemAt or HasIndex before use. GetWallEnds does this for
 * the wall geometry, and the midpoint and split points build on its result. Apart from
 * FindOrAddTexture, nothing here changes the level.
 */
#include "skarn/document/level.h"

#include <algorithm>
#include <set>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

// The point that divides the way from a to b in the ratio of the two lengths.
CDataVertex Between(const CDataVertex& a, const CDataVertex& b, double from_a, double from_b) {
    // Each weight multiplies the opposite end: with lengths 1 and 3 from 0 to 8, the result is (1
    // * 8 + 3 * 0) / 4 = 2, a quarter of the way.
    const double length = from_a + from_b;
    // Avoids dividing by zero for a wall whose two ends coincide.
    if (length == 0) return a;
    return {RoundToHundredth((from_a * b.m_dX + from_b * a.m_dX) / length),
            RoundToHundredth((from_a * b.m_dZ + from_b * a.m_dZ) / length)};
}

}  // namespace

std::string CDataLevel::GetTextureName(int index) const {
    const CDataNameEntry* entry = ItemAt(m_pTextures, index);
    return entry != nullptr ? entry->m_strName : std::string();
}

int CDataLevel::FindOrAddTexture(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < CountOf(m_pTextures); ++i) {
        if (EqualsNoCase(m_pTextures[i].m_strName, name)) return i;
    }
    return AddName(m_pTextures, name);
}

std::optional<std::pair<CDataVertex, CDataVertex>> CDataLevel::GetWallEnds(int sector, int wall) const {
    const CDataSector* owner = ItemAt(m_pSectors, sector);
    const CDataWall* found = owner != nullptr ? ItemAt(owner->m_pWalls, wall) : nullptr;
    // A missing sector also ends here, so owner is not null below.
    if (found == nullptr) return std::nullopt;
    const CDataVertex* left = ItemAt(owner->m_pVertices, found->m_nLeft);
    const CDataVertex* right = ItemAt(owner->m_pVertices, found->m_nRight);
    if (left == nullptr || right == nullptr) return std::nullopt;
    return std::pair(*left, *right);
}

CDataVertex CDataLevel::GetWallMidpoint(int sector, int wall) const {
    const auto ends = GetWallEnds(sector, wall);
    return ends ? Between(ends->first, ends->second, 1, 1) : CDataVertex();
}

std::pair<CDataVertex, CDataVertex> CDataLevel::GetCenteredSplitPoints(int sector, int wall, double width) const {
    const auto ends = GetWallEnds(sector, wall);
    if (!ends) return {};
    const auto& [left, right] = *ends;
    const double length = Distance2D(left.m_dX, left.m_dZ, right.m_dX, right.m_dZ);
    // For a length of 10 and a width of 4, near is 3 and far is 7, which puts the points 3 and 7
    // from the left end. A width above the length makes near negative, and the points then lie
    // beyond the ends.
    const double near = (length - width) * 0.5;
    const double far = (length + width) * 0.5;
    return {Between(left, right, near, far), Between(left, right, far, near)};
}

HighestAdjoin CDataLevel::GetHighestAdjoinedSector(int sector) const {
    const CDataSector* owner = ItemAt(m_pSectors, sector);
    if (owner == nullptr) return {};
    const std::vector<int> bounds = owner->GetWallLoops();
    HighestAdjoin highest{.end = bounds.size() > 1 ? bounds[1] : 0};
    for (int i = 0; i < highest.end; ++i) {
        const int adjoin = owner->m_pWalls[i].m_nAdjoin;
        // One wall without a valid adjoin discards the candidate found so far; only the end of the
        // loop is reported.
        if (!HasIndex(m_pSectors, adjoin)) return {.end = highest.end};
        // The first wall sets the sector before it is used as an index, which would be -1
        // otherwise. Of equal altitudes, the first stays.
        if (i == 0 || m_pSectors[adjoin].m_dFloorAltitude > m_pSectors[highest.sector].m_dFloorAltitude) {
            highest.sector = adjoin;
        }
    }
    return highest;
}

bool CDataLevel::IsWallSolid(int adjoin, int mirror) const {
    const CDataSector* behind = ItemAt(m_pSectors, adjoin);
    if (behind == nullptr) return true;
    // With a sector behind, the wall is solid only if the mirror names no wall there and no wall
    // of that sector has vertex 0 on its right.
    return !HasIndex(behind->m_pWalls, mirror) && std::ranges::count(behind->m_pWalls, 0, &CDataWall::m_nRight) == 0;
}

std::pair<int, int> CDataLevel::LayerRange() const {
    // The iterators of an empty range must not be dereferenced.
    if (m_pSectors.empty()) return {0, 0};
    const auto [lowest, highest] = std::ranges::minmax_element(m_pSectors, {}, &CDataSector::m_nLayer);
    return {lowest->m_nLayer, highest->m_nLayer};
}

Lines CDataLevel::SectorNames() const {
    Lines names;
    // Starting with the empty name leaves unnamed sectors out. The views point into the sectors,
    // which do not change meanwhile; of spellings that differ in case, the first is kept.
    std::set<std::string_view, LessNoCase> taken = {""};
    for (const CDataSector& sector : m_pSectors) {
        if (taken.insert(sector.m_strName).second) names.push_back(sector.m_strName);
    }
    return names;
}

}  // namespace df::skarn
