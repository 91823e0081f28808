/*
 * Makes and breaks links, which are stored twice: each wall of a pair holds the sector and the
 * number of the other. LinkWalls and Unlink therefore write to both sides, while ClearLink changes
 * one. LinkToFacingWalls looks partners up in a map of unlinked walls that is built once, and
 * checks each candidate again because its own links make the map out of date.
 */
#include "skarn/views/geometry/links.h"

#include <algorithm>
#include <map>

namespace df::skarn {
namespace {

using EdgeKey = std::pair<PlaceKey, PlaceKey>;

std::map<EdgeKey, std::vector<WallRef>> UnlinkedWallsByEnds(const CDataLevel& level) {
    std::map<EdgeKey, std::vector<WallRef>> walls;
    for (int s = 0; s < CountOf(level.m_pSectors); ++s) {
        for (int w = 0; w < CountOf(level.m_pSectors[s].m_pWalls); ++w) {
            const std::optional<Segment> ends = EndsOf(level, {s, w});
            if (ends && !IsAdjoined(level, {s, w})) walls[{KeyOf(ends->left), KeyOf(ends->right)}].push_back({s, w});
        }
    }
    return walls;
}

void PointAt(CDataWall& wall, WallRef other) {
    wall.m_nAdjoin = wall.m_nWalk = other.sector;
    wall.m_nMirror = other.wall;
}

}  // namespace

void LinkWalls(CDataLevel& level, WallRef a, WallRef b) {
    PointAt(level.m_pSectors[a.sector].m_pWalls[a.wall], b);
    PointAt(level.m_pSectors[b.sector].m_pWalls[b.wall], a);
}

void ClearLink(CDataWall& wall) {
    // A default WallRef is what stands for no partner.
    PointAt(wall, {});
}

void Unlink(CDataLevel& level, WallRef wall) {
    // The partner is looked up while the wall's own link is still there.
    if (const auto partner = PartnerOf(level, wall))
        ClearLink(level.m_pSectors[partner->sector].m_pWalls[partner->wall]);
    ClearLink(level.m_pSectors[wall.sector].m_pWalls[wall.wall]);
}

bool LinkToFacingWalls(CDataLevel& level, std::span<const WallRef> walls) {
    auto unlinked = UnlinkedWallsByEnds(level);
    const std::set<WallRef> given(walls.begin(), walls.end());
    bool linked = false;
    for (const WallRef wall : walls) {
        const std::optional<Segment> ends = EndsOf(level, wall);
        if (!ends || IsAdjoined(level, wall)) continue;
        // The ends are swapped: a wall from A to B looks for those stored as B to A.
        std::vector<WallRef> facing = unlinked[{KeyOf(ends->right), KeyOf(ends->left)}];
        std::erase_if(facing, [&](WallRef other) { return other == wall || IsAdjoined(level, other); });
        if (facing.empty()) continue;
        const int layer = level.m_pSectors[wall.sector].m_nLayer;
        LinkWalls(level, wall, std::ranges::min(facing, {}, [&](WallRef other) {
                      // false sorts before true, so a given wall on another layer (false, true)
                      // beats one that is not given on the same layer (true, false). Among equals
                      // the lowest sector and wall wins.
                      return std::pair(!given.contains(other), level.m_pSectors[other.sector].m_nLayer != layer);
                  }));
        linked = true;
    }
    return linked;
}

}  // namespace df::skarn
