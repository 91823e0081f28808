/*
 * Inserts and removes walls and drops sectors, while keeping the positions that walls store in
 * step with the lists. A split or removal first renumbers the mirrors that lead to the sector,
 * then its vertex indexes, and only then changes the lists, since the range checks rely on the old
 * sizes. Linked walls are handled in pairs, and the order matters most when both lie in one
 * sector.
 */
#include "skarn/views/geometry/structure.h"

#include <algorithm>
#include <ranges>

#include "skarn/views/geometry/links.h"

namespace df::skarn {
namespace {

constexpr int kFewestWalls = 3;

// Indexes outside the vertex list stay as they are, so this must run before a vertex is inserted
// or erased.
template <typename NewIndex>
void RenumberVertices(CDataSector& sector, NewIndex new_index) {
    for (CDataWall& wall : sector.m_pWalls) {
        for (int* vertex : {&wall.m_nLeft, &wall.m_nRight}) {
            if (HasIndex(sector.m_pVertices, *vertex)) *vertex = new_index(*vertex);
        }
    }
}

// Leaves both halves with the link that the whole had.
void SplitOneSide(CDataLevel& level, WallRef wall, CDataVertex middle) {
    RenumberMirrors(level, wall.sector, [&](int mirror) { return mirror + (mirror > wall.wall); });
    CDataSector& sector = level.m_pSectors[wall.sector];
    // The new vertex follows the wall's left one, which keeps the vertices in loop order. In a
    // square, splitting wall 3-0 adds vertex 4 and gives 3-4 and 4-0; splitting 1-2 moves the old
    // vertex 2 to 3 and gives 1-2 and 2-3.
    const int vertex = sector.m_pWalls[wall.wall].m_nLeft + 1;
    RenumberVertices(sector, [&](int index) { return index + (index >= vertex); });
    sector.m_pVertices.insert(sector.m_pVertices.begin() + vertex, middle);

    // Copied before the first half gets its new right end, so the second half keeps the old one.
    CDataWall second = sector.m_pWalls[wall.wall];
    second.m_nNumber = kNewWall;
    second.m_nLeft = sector.m_pWalls[wall.wall].m_nRight = vertex;
    sector.m_pWalls.insert(sector.m_pWalls.begin() + wall.wall + 1, second);
}

// Sets the mirrors only; both walls must already adjoin each other's sector.
void Face(CDataLevel& level, WallRef a, WallRef b) {
    level.m_pSectors[a.sector].m_pWalls[a.wall].m_nMirror = b.wall;
    level.m_pSectors[b.sector].m_pWalls[b.wall].m_nMirror = a.wall;
}

// Takes the wall out, and the vertex too unless a wall still uses it.
Removal RemoveWall(CDataLevel& level, WallRef wall, int vertex) {
    // Done before the wall is erased, while the last position still counts as valid. When wall 2
    // goes, mirrors to 2 become -1 and those to 3 become 2.
    RenumberMirrors(level, wall.sector,
                    [&](int mirror) { return mirror == wall.wall ? -1 : mirror - (mirror > wall.wall); });
    CDataSector& sector = level.m_pSectors[wall.sector];
    sector.m_pWalls.erase(sector.m_pWalls.begin() + wall.wall);

    const auto uses = [&](const CDataWall& other) { return other.m_nLeft == vertex || other.m_nRight == vertex; };
    if (!HasIndex(sector.m_pVertices, vertex) || std::ranges::any_of(sector.m_pWalls, uses)) return {wall};
    RenumberVertices(sector, [&](int index) { return index - (index > vertex); });
    sector.m_pVertices.erase(sector.m_pVertices.begin() + vertex);
    return {wall, vertex};
}

// The wall that many places further round its loop.
WallRef Along(const CDataLevel& level, WallRef wall, int places) {
    const WallLoop loop = LoopHolding(level.m_pSectors[wall.sector], wall.wall);
    // Adding the size keeps the remainder from going negative. In a loop of walls 4 to 7, one
    // place back from 4 is 7.
    return {wall.sector, loop.begin + (wall.wall - loop.begin + places + loop.Size()) % loop.Size()};
}

void UnlinkIfApart(CDataLevel& level, WallRef wall) {
    const CDataWall& record = level.m_pSectors[wall.sector].m_pWalls[wall.wall];
    const std::optional<Segment> own = EndsOf(level, wall);
    const std::optional<Segment> other = EndsOf(level, {record.m_nAdjoin, record.m_nMirror});
    if (!own || !other) return;
    // Linked walls run in opposite directions, so the left end of one is compared with the right
    // end of the other.
    if (!SamePlace(own->left, other->right) || !SamePlace(own->right, other->left)) Unlink(level, wall);
}

// A wall that is linked within its own sector, as the seam of a ring is, goes alone.
std::optional<WallRef> PartnerToDelete(const CDataLevel& level, WallRef wall) {
    const std::optional<WallRef> partner = PartnerOf(level, wall);
    return partner && partner->sector != wall.sector ? partner : std::nullopt;
}

void RemoveLoop(CDataLevel& level, LoopRef loop) {
    CDataSector& sector = level.m_pSectors[loop.sector];
    // A wall's left vertex is free only when the wall before it has gone too, so the loop is cut open first.
    for (int i = loop.loop.begin; i < loop.loop.end; ++i) sector.m_pWalls[i].m_nRight = -1;
    // Going from back to front leaves the positions of the walls still to be removed unchanged.
    for (int i = loop.loop.end - 1; i >= loop.loop.begin; --i) {
        RemoveWall(level, {loop.sector, i}, sector.m_pWalls[i].m_nLeft);
    }
}

void RemoveSectors(CDataLevel& level, const std::set<int>& sectors) {
    std::vector<CDataSector> kept;
    // Sectors that are dropped keep -1 here. Dropping the middle one of three gives 0, -1, 1.
    std::vector<int> new_index(level.m_pSectors.size(), -1);
    for (int i = 0; i < CountOf(level.m_pSectors); ++i) {
        if (sectors.contains(i) || level.m_pSectors[i].m_pWalls.empty()) continue;
        new_index[i] = CountOf(kept);
        kept.push_back(std::move(level.m_pSectors[i]));
    }
    for (CDataSector& sector : kept) {
        for (CDataWall& wall : sector.m_pWalls) {
            // A reference to a dropped sector becomes -1 by the same lookup.
            if (HasIndex(new_index, wall.m_nWalk)) wall.m_nWalk = new_index[wall.m_nWalk];
            if (!HasIndex(new_index, wall.m_nAdjoin)) continue;
            wall.m_nAdjoin = new_index[wall.m_nAdjoin];
            if (wall.m_nAdjoin < 0) ClearLink(wall);
        }
    }
    level.m_pSectors = std::move(kept);
}

}  // namespace

WallRef InsertWall(CDataLevel& level, WallRef wall) {
    const CDataVertex middle = level.GetWallMidpoint(wall.sector, wall.wall);
    // Looked up before the split, which moves walls and leaves both halves with the old link.
    std::optional<WallRef> partner = PartnerOf(level, wall);
    if (partner && !EndsOf(level, *partner)) partner.reset();
    SplitOneSide(level, wall, middle);
    if (!partner) return wall;

    // Within one sector, each split pushes later walls up by one. With walls 2 and 5 linked, the
    // first split moves the partner to 6, and the halves end up linked as 2 with 7 and 3 with 6.
    if (partner->sector == wall.sector && partner->wall > wall.wall) ++partner->wall;
    SplitOneSide(level, *partner, middle);
    if (partner->sector == wall.sector && wall.wall > partner->wall) ++wall.wall;
    Face(level, wall, {partner->sector, partner->wall + 1});
    Face(level, {wall.sector, wall.wall + 1}, *partner);
    return wall;
}

bool CanDeleteWall(const CDataLevel& level, WallRef wall) {
    const auto can_spare = [&](WallRef side) {
        return level.m_pSectors[side.sector].GetLoopLength(side.wall) > kFewestWalls;
    };
    const std::optional<WallRef> partner = PartnerToDelete(level, wall);
    return can_spare(wall) && (!partner || can_spare(*partner));
}

std::vector<Removal> DeleteWall(CDataLevel& level, WallRef wall) {
    const auto record = [&](WallRef which) -> CDataWall& {
        return level.m_pSectors[which.sector].m_pWalls[which.wall];
    };
    // Must be found before the link is cut, as it is read from that link.
    const std::optional<WallRef> partner = PartnerToDelete(level, wall);
    Unlink(level, wall);

    // With walls A-B and B-C, deleting B-C stretches the first to A-C and corner B goes. On the
    // other side C-B is deleted, so it is the wall after it that is stretched, from B-A to C-A.
    std::vector<WallRef> stretched{Along(level, wall, -1)};
    if (partner) stretched.push_back(Along(level, *partner, 1));
    record(stretched[0]).m_nRight = record(wall).m_nRight;
    if (partner) record(stretched[1]).m_nLeft = record(*partner).m_nLeft;
    // Checked only when both sides are stretched, because walls that were linked to each other
    // before may match again.
    for (const WallRef changed : stretched) UnlinkIfApart(level, changed);

    std::vector<Removal> removals{RemoveWall(level, wall, record(wall).m_nLeft)};
    // The partner lies in another sector, so the first removal has not moved it.
    if (partner) removals.push_back(RemoveWall(level, *partner, record(*partner).m_nRight));
    return removals;
}

void DeleteSectors(CDataLevel& level, const std::set<int>& sectors) {
    // Gathered before anything is removed, while links and positions still hold. Holes in sectors
    // that are to be deleted go with them.
    std::set<LoopRef> holes;
    for (const int sector : sectors) {
        for (const WallLoop loop : LoopsOf(level.m_pSectors[sector])) {
            const std::optional<LoopRef> hole = PartnerLoopOf(level, {sector, loop});
            if (hole && !sectors.contains(hole->sector)) holes.insert(*hole);
        }
    }
    // Later loops go first, so that those before them in the same sector stay where they were
    // recorded. A sector left without walls by this is dropped in the next step.
    for (const LoopRef hole : holes | std::views::reverse) RemoveLoop(level, hole);
    RemoveSectors(level, sectors);
}

}  // namespace df::skarn
