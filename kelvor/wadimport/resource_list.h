#pragma once

#include "kelvor/wadimport/conversion.h"

namespace df::kelvor {

// The DOOM graphics that the level names, as a list file for VOSTRAN. Rebuilds the level's texture table on the way.
Lines MakeDoomResourceList(Conversion& conversion);

}  // namespace df::kelvor
