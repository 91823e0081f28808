#pragma once

#include "kelvor/level/edit_state.h"

// Making textures and values run on from item to item of a multiselection, in the order of selection.
namespace df::kelvor {

inline constexpr int kFewestStitchedWalls = 2;
inline constexpr int kFewestDistributedSectors = 3;

struct StitchedTextures {
    bool mid = false;
    bool top = false;
    bool bot = false;
};

inline constexpr StitchedTextures kAllTextures{true, true, true};

// The X offsets follow from those of the first wall, or of the last, and the lengths of the walls.
void StitchHorizontalFromStart(Level& level, const EditState& edit, StitchedTextures textures);
void StitchHorizontalToEnd(Level& level, const EditState& edit, StitchedTextures textures);

// The Y offsets follow from those of the first wall and the floor altitudes.
void StitchVertical(Level& level, const EditState& edit, StitchedTextures textures);

struct DistributedValues {
    bool floors = false;
    bool ceilings = false;
    bool ambient = false;
};

// In even steps from the value of the first sector to that of the last.
void DistributeSectors(Level& level, const EditState& edit, DistributedValues values);

}  // namespace df::kelvor
