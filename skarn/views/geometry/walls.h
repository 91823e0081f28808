#pragma once

#include <compare>
#include <optional>
#include <set>
#include <vector>

#include "common/base/numbers.h"
#include "skarn/document/level.h"
#include "skarn/views/geometry/point.h"

// Questions about walls, their loops and their links. A level file may hold any numbers, so every index is checked
// where it is followed: a link that leads nowhere counts as none.
namespace df::skarn {

struct WallRef {
    int sector = -1;
    int wall = -1;

    friend auto operator<=>(const WallRef&, const WallRef&) = default;
};

// The walls of a sector from `begin` up to, but without, `end`.
struct WallLoop {
    int begin = 0;
    int end = 0;

    int Size() const { return end - begin; }
    bool Holds(int wall) const { return wall >= begin && wall < end; }
    friend auto operator<=>(const WallLoop&, const WallLoop&) = default;
};

struct LoopRef {
    int sector = -1;
    WallLoop loop;

    friend auto operator<=>(const LoopRef&, const LoopRef&) = default;
};

inline Point PlaceOf(const CDataVertex& vertex) {
    return {vertex.m_dX, vertex.m_dZ};
}

inline void MoveTo(CDataVertex& vertex, Point place) {
    vertex.m_dX = place.x;
    vertex.m_dZ = place.z;
}

CDataVertex VertexAt(Point place);

// Null when there is no such wall.
template <typename Level>
auto* WallAt(Level& level, WallRef wall) {
    auto* sector = ItemAt(level.m_pSectors, wall.sector);
    return sector != nullptr ? ItemAt(sector->m_pWalls, wall.wall) : nullptr;
}

inline std::optional<Segment> EndsOf(const CDataSector& sector, const CDataWall& wall) {
    const CDataVertex* left = ItemAt(sector.m_pVertices, wall.m_nLeft);
    const CDataVertex* right = ItemAt(sector.m_pVertices, wall.m_nRight);
    if (left == nullptr || right == nullptr) return std::nullopt;
    return Segment{PlaceOf(*left), PlaceOf(*right)};
}

std::optional<Segment> EndsOf(const CDataLevel& level, WallRef wall);

// The wall on the other side, or null.
inline const CDataWall* MirrorOf(const CDataLevel& level, const CDataWall& wall) {
    return WallAt(level, {wall.m_nAdjoin, wall.m_nMirror});
}

bool IsAdjoined(const CDataLevel& level, WallRef wall);

// The wall on the other side, provided that it points back.
std::optional<WallRef> PartnerOf(const CDataLevel& level, WallRef wall);

// The first wall that begins at the vertex, or -1.
int WallFrom(const CDataSector& sector, int vertex);

// The closed loops; walls after the last of them are in none.
std::vector<WallLoop> LoopsOf(const CDataSector& sector);

// Empty when no closed loop holds the wall.
WallLoop LoopHolding(const CDataSector& sector, int wall);

// The first loop, or all walls when they never close.
WallLoop OutlineOf(const CDataSector& sector);

// The left vertices of the walls.
std::vector<Point> CornersOf(const CDataSector& sector, WallLoop loop);

// The loop of another sector that is linked to this one wall for wall: an island's outline for a hole, and the reverse.
std::optional<LoopRef> PartnerLoopOf(const CDataLevel& level, LoopRef loop);

// The sectors that fill the holes of the sector, then those that fill theirs, and so on.
std::vector<int> IslandsOf(const CDataLevel& level, int sector);

// The sectors and all their islands.
std::set<int> WithIslands(const CDataLevel& level, std::span<const int> sectors);

}  // namespace df::skarn
