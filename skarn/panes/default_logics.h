#pragma once

#include <string_view>

#include "skarn/panes/object_edits.h"

// The logic that the game's own levels give an object, by its file name in any case.
namespace df::skarn {

// At least 1.
int CountLogicVariants(std::string_view file);

// Empty for an unknown file, and for a variant beyond the last. A file without variants ignores the number.
Sequence DefaultLogic(std::string_view file, int variant);

// What it generates is left for the user to fill in.
Sequence GeneratorLogic();

}  // namespace df::skarn
