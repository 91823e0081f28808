#pragma once

#include <span>

#include "kelvor/wadimport/conversion.h"
#include "kelvor/wadimport/doom_reference.h"
#include "kelvor/wadimport/wad_maps.h"

namespace df::kelvor {

// Makes the level's objects, and its tables of sprites and frames. Every sector has its final number by now.
void ConvertThings(Conversion& conversion, std::span<const TWAD_THING> things, const DoomReference& reference);

}  // namespace df::kelvor
