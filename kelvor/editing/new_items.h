#pragma once

#include "kelvor/level/level.h"

// What a new sector or wall takes over from an existing one. None of them has an adjoin or anything of the INF file.
namespace df::kelvor {

// Light, flags and all four textures whole.
TWALL CopyOfWall(const TWALL& source, int left_vx, int right_vx);

// Light, flags and the names of the textures, but no sign.
TWALL WallLike(const TWALL& source, int left_vx, int right_vx);

// On its source, with the same name.
TSECTOR CopyOfSector(const TSECTOR& source);

// Without outline and name, and neither a door nor exploding nor secret.
TSECTOR SectorLike(const TSECTOR& source);

// Appends the vertices and a closed loop of walls like the given one through them.
void AddCycle(TSECTOR& sector, const std::vector<TVERTEX>& vertices, const TWALL& like);

}  // namespace df::kelvor
