#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "skarn/views/geometry/walls.h"

// Values that are spread along a row of sectors or walls. All of those must exist.
namespace df::skarn {

enum class DistributionTarget { kFloors, kCeilings, kBoth };

// The first and the last sector stay; those between them get values in even steps.
void Distribute(CDataLevel& level, std::span<const int> sectors, bool altitudes, DistributionTarget target, bool light);

struct WallParts {
    bool bottom = false;
    bool mid = false;
    bool top = false;
};

struct WallGroup {
    int sector = -1;
    std::vector<int> walls;
};

WallGroup AllWallsOf(const CDataLevel& level, int sector);

// Offsets the textures of the groups between the first and the last as if their floors rose evenly.
void AlignVertically(CDataLevel& level, std::span<const WallGroup> groups, WallParts parts);

// In pixels; -1 for a texture that cannot be found.
using TextureWidths = std::function<int(std::string_view name)>;

// In each run the first wall's textures start at 0, and every further wall's at the length of the one wall before it.
// A part that a run's first wall lacks is left alone from there on; one of unknown width is left alone in that run.
void AlignHorizontally(CDataLevel& level, std::span<const std::vector<WallRef>> runs, WallParts parts,
                       const TextureWidths& width_of);

}  // namespace df::skarn
