/*
 * Moves whole sectors through a function from place to place, together with the loops in other
 * sectors that fit around or inside them. A map that mirrors the level would turn outlines inside
 * out, so flipping also reverses the order and direction of the walls in each moved loop, and then
 * corrects the mirrors throughout the level. The set of moving loops is worked out once, before
 * any vertex moves.
 */
#include "skarn/views/geometry/transforms.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace df::skarn {
namespace {

using LoopsBySector = std::map<int, std::set<WallLoop>>;

// Sets are used because a loop can turn up twice, as a sector's own and as the partner of another
// selected sector's loop, and must be moved or flipped once.
LoopsBySector MovingLoops(const CDataLevel& level, const std::set<int>& sectors) {
    LoopsBySector moving;
    for (const int sector : sectors) {
        int closed = 0;
        for (const WallLoop loop : LoopsOf(level.m_pSectors[sector])) {
            moving[sector].insert(loop);
            if (const auto hole = PartnerLoopOf(level, {sector, loop})) moving[hole->sector].insert(hole->loop);
            closed = loop.end;
        }
        // Walls behind the last loop count as one more run, which is empty when there are none, so
        // that they move along.
        moving[sector].insert({closed, CountOf(level.m_pSectors[sector].m_pWalls)});
    }
    return moving;
}

void MoveLoops(CDataSector& sector, const std::set<WallLoop>& loops, const PlaceMap& map) {
    // Neighbouring walls share vertices; collecting the indexes first keeps the map from being
    // applied twice to one corner.
    std::set<int> vertices;
    for (const WallLoop loop : loops) {
        for (int i = loop.begin; i < loop.end; ++i)
            vertices.insert({sector.m_pWalls[i].m_nLeft, sector.m_pWalls[i].m_nRight});
    }
    for (const int index : vertices) {
        if (CDataVertex* vertex = ItemAt(sector.m_pVertices, index)) MoveTo(*vertex, map(PlaceOf(*vertex)));
    }
}

// The vertex records are reversed with the walls, so that they are still listed in the order of their loop.
void ReverseVertices(CDataSector& sector, WallLoop loop) {
    // Records which old vertex now sits at each position; its inverse below tells the walls where
    // theirs went.
    std::vector<int> old_index(sector.m_pVertices.size());
    std::iota(old_index.begin(), old_index.end(), 0);
    for (int front = loop.begin, back = loop.end - 1; front < back; ++front, --back) {
        const int a = sector.m_pWalls[front].m_nLeft;
        const int b = sector.m_pWalls[back].m_nLeft;
        if (!HasIndex(old_index, a) || !HasIndex(old_index, b)) continue;
        std::swap(sector.m_pVertices[a], sector.m_pVertices[b]);
        std::swap(old_index[a], old_index[b]);
    }
    std::vector<int> new_index(old_index.size());
    for (int i = 0; i < CountOf(old_index); ++i) new_index[old_index[i]] = i;
    for (CDataWall& wall : sector.m_pWalls) {
        for (int* vertex : {&wall.m_nLeft, &wall.m_nRight}) {
            if (HasIndex(new_index, *vertex)) *vertex = new_index[*vertex];
        }
    }
}

void FlipLoop(CDataSector& sector, WallLoop loop) {
    // This comes first because it finds the vertices through the walls in their old order. A
    // square 0-1, 1-2, 2-3, 3-0 ends up listed as 3-0, 0-1, 1-2, 2-3, with the records of 0 and 3
    // and of 1 and 2 exchanged.
    ReverseVertices(sector, loop);
    const std::span walls = std::span(sector.m_pWalls).subspan(loop.begin, loop.Size());
    std::ranges::reverse(walls);
    for (CDataWall& wall : walls) std::swap(wall.m_nLeft, wall.m_nRight);
}

void FlipMirrors(CDataLevel& level, const LoopsBySector& flipped) {
    for (CDataSector& sector : level.m_pSectors) {
        for (CDataWall& wall : sector.m_pWalls) {
            const auto loops = flipped.find(wall.m_nAdjoin);
            if (loops == flipped.end()) continue;
            const auto loop =
                std::ranges::find_if(loops->second, [&](WallLoop it) { return it.Holds(wall.m_nMirror); });
            // Counts from the other end of the loop: among walls 4 to 7, a mirror of 4 becomes 7
            // and 5 becomes 6.
            if (loop != loops->second.end()) wall.m_nMirror = loop->begin + loop->end - 1 - wall.m_nMirror;
        }
    }
}

}  // namespace

// This is the mean of the outline corners, not the centre of the area: a side with more corners
// pulls it closer, and a corner shared by two sectors counts twice. Without corners it is the
// origin.
Point CentreOf(const CDataLevel& level, std::span<const int> sectors) {
    Point sum;
    int count = 0;
    for (const int index : sectors) {
        for (const Point corner : CornersOf(level.m_pSectors[index], OutlineOf(level.m_pSectors[index]))) {
            sum = sum + corner;
            ++count;
        }
    }
    return count > 0 ? Point{sum.x / count, sum.z / count} : sum;
}

// The map must keep the winding, since the walls stay in their order.
void TransformSectors(CDataLevel& level, const std::set<int>& sectors, const PlaceMap& map) {
    for (const auto& [sector, loops] : MovingLoops(level, sectors)) MoveLoops(level.m_pSectors[sector], loops, map);
}

void FlipSectors(CDataLevel& level, const std::set<int>& sectors, const PlaceMap& map) {
    const LoopsBySector moving = MovingLoops(level, sectors);
    for (const auto& [sector, loops] : moving) {
        MoveLoops(level.m_pSectors[sector], loops, map);
        for (const WallLoop loop : loops) FlipLoop(level.m_pSectors[sector], loop);
    }
    FlipMirrors(level, moving);
}

}  // namespace df::skarn
