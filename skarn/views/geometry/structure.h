#pragma once

#include <optional>
#include <set>
#include <vector>

#include "skarn/views/geometry/walls.h"

// Adding and removing walls and sectors. Loops stay closed and links two-sided. A wall keeps its m_nNumber when it
// changes place, so that the level's logic can be renumbered afterwards, in one step.
namespace df::skarn {

// The m_nNumber of a wall that the level's logic does not know yet.
inline constexpr int kNewWall = -1;

// Splits the wall at its midpoint, and its partner with it; the second half follows the first.
// Returns where the first half is now. The wall must have its ends.
WallRef InsertWall(CDataLevel& level, WallRef wall);

// What a deletion took out of a sector: the walls and vertices after these have moved down by one.
struct Removal {
    WallRef wall;
    std::optional<int> vertex;  // none when another loop still uses it
};

// Whether the wall's loop, and that of its partner, would still have three walls.
bool CanDeleteWall(const CDataLevel& level, WallRef wall);

// Removes the wall and the corner at which it begins, from its partner's sector too. The walls that are stretched
// over the gap lose their links unless they still lie on their partners.
std::vector<Removal> DeleteWall(CDataLevel& level, WallRef wall);

// Removes the sectors, the holes that they fill, and every sector without walls. Their neighbours' walls turn solid.
void DeleteSectors(CDataLevel& level, const std::set<int>& sectors);

// Follows a change of a sector's wall positions in all links that lead there.
template <typename NewPosition>
void RenumberMirrors(CDataLevel& level, int sector, NewPosition new_position) {
    const int walls = CountOf(level.m_pSectors[sector].m_pWalls);
    for (CDataSector& other : level.m_pSectors) {
        for (CDataWall& wall : other.m_pWalls) {
            if (wall.m_nAdjoin == sector && wall.m_nMirror >= 0 && wall.m_nMirror < walls) {
                wall.m_nMirror = new_position(wall.m_nMirror);
            }
        }
    }
}

}  // namespace df::skarn
