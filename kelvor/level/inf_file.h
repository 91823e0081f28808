#pragma once

#include <string_view>

#include "common/base/paths.h"
#include "common/base/progress.h"
#include "kelvor/level/level.h"

// The INF file holds the level's logic. It stays a text; the level only carries a summary of its class lines.
namespace df::kelvor {

// The classes that stand for a sector's door and exploding flags.
TInfClass DoorFlagClass();
TInfClass ExplodingFlagClass();

// Rebuilds the INF classes and marks of every sector and wall. When it throws, those attached so far stay.
void ParseINF(std::string_view text, Level& level, Progress& progress);

// A file that cannot be opened is an empty one.
void LoadINFFile(const Path& path, Level& level, Progress& progress);

}  // namespace df::kelvor
