/*
 * Follows the links between the walls of sectors and builds linked loops and nested sectors from
 * them. WallAt checks both indices of a link, PartnerOf also asks that the far wall link back,
 * PartnerLoopOf asks that of a whole loop, and IslandsOf repeats it from hole to hole. IslandsOf
 * and WithIslands index the sectors directly, so their callers must pass numbers that exist. The
 * level itself is not changed.
 */
#include "skarn/views/geometry/walls.h"

#include <algorithm>

namespace df::skarn {

CDataVertex VertexAt(Point place) {
    CDataVertex vertex;
    MoveTo(vertex, place);
    return vertex;
}

std::optional<Segment> EndsOf(const CDataLevel& level, WallRef wall) {
    const CDataWall* record = WallAt(level, wall);
    return record != nullptr ? EndsOf(level.m_pSectors[wall.sector], *record) : std::nullopt;
}

bool IsAdjoined(const CDataLevel& level, WallRef wall) {
    const CDataWall* record = WallAt(level, wall);
    return record != nullptr && MirrorOf(level, *record) != nullptr;
}

std::optional<WallRef> PartnerOf(const CDataLevel& level, WallRef wall) {
    const CDataWall* record = WallAt(level, wall);
    const CDataWall* mirror = record != nullptr ? MirrorOf(level, *record) : nullptr;
    // A wall that links to itself would pass the test for a link back below, so it is ruled out
    // here.
    if (mirror == nullptr || mirror == record) return std::nullopt;
    if (WallRef{mirror->m_nAdjoin, mirror->m_nMirror} != wall) return std::nullopt;
    return WallRef{record->m_nAdjoin, record->m_nMirror};
}

int WallFrom(const CDataSector& sector, int vertex) {
    const auto found = std::ranges::find(sector.m_pWalls, vertex, &CDataWall::m_nLeft);
    return found != sector.m_pWalls.end() ? static_cast<int>(found - sector.m_pWalls.begin()) : -1;
}

std::vector<WallLoop> LoopsOf(const CDataSector& sector) {
    const auto bounds = sector.GetWallLoops();
    std::vector<WallLoop> loops;
    for (std::size_t i = 1; i < bounds.size(); ++i) loops.push_back({bounds[i - 1], bounds[i]});
    return loops;
}

WallLoop LoopHolding(const CDataSector& sector, int wall) {
    for (const WallLoop loop : LoopsOf(sector)) {
        if (loop.Holds(wall)) return loop;
    }
    return {};
}

WallLoop OutlineOf(const CDataSector& sector) {
    const WallLoop first = LoopHolding(sector, 0);
    return first.Size() > 0 ? first : WallLoop{0, CountOf(sector.m_pWalls)};
}

std::vector<Point> CornersOf(const CDataSector& sector, WallLoop loop) {
    std::vector<Point> corners;
    corners.reserve(loop.Size());
    for (int i = loop.begin; i < loop.end; ++i) {
        // A wall whose left vertex does not exist is skipped, so the result can be shorter than
        // the loop and its positions need not match wall numbers.
        const CDataVertex* vertex = ItemAt(sector.m_pVertices, sector.m_pWalls[i].m_nLeft);
        if (vertex != nullptr) corners.push_back(PlaceOf(*vertex));
    }
    return corners;
}

std::optional<LoopRef> PartnerLoopOf(const CDataLevel& level, LoopRef loop) {
    const std::optional<WallRef> first = PartnerOf(level, {loop.sector, loop.loop.begin});
    if (!first || first->sector == loop.sector) return std::nullopt;
    const WallLoop other = LoopHolding(level.m_pSectors[first->sector], first->wall);
    if (other.Size() != loop.loop.Size()) return std::nullopt;
    // Two walls cannot have the same partner, since a partner links back to one wall only. With
    // equal sizes and every partner inside `other`, the loops therefore match one to one.
    for (int i = loop.loop.begin; i < loop.loop.end; ++i) {
        const std::optional<WallRef> partner = PartnerOf(level, {loop.sector, i});
        if (!partner || partner->sector != first->sector || !other.Holds(partner->wall)) return std::nullopt;
    }
    return LoopRef{first->sector, other};
}

std::vector<int> IslandsOf(const CDataLevel& level, int sector) {
    std::vector<int> found{sector};
    // `found` is both the queue and the result. It grows while it is walked, so the loop goes by
    // index and asks for the size in each round; push_back could invalidate an iterator.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const int around = found[next];
        for (const WallLoop hole : LoopsOf(level.m_pSectors[around])) {
            if (hole.begin == 0) continue;
            // A sector has one outline, so it is the island of one hole at most: only the start can be met twice.
            const std::optional<LoopRef> filling = PartnerLoopOf(level, {around, hole});
            if (filling && filling->loop.begin == 0 && filling->sector != sector) found.push_back(filling->sector);
        }
    }
    found.erase(found.begin());
    return found;
}

std::set<int> WithIslands(const CDataLevel& level, std::span<const int> sectors) {
    std::set<int> all;
    for (const int sector : sectors) {
        // A sector that came in as an island brought its own islands with it, so it can be
        // skipped.
        if (!all.insert(sector).second) continue;
        for (const int island : IslandsOf(level, sector)) all.insert(island);
    }
    return all;
}

}  // namespace df::skarn
