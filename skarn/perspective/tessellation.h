#pragma once

#include <span>
#include <vector>

#include "skarn/document/records.h"

namespace df::skarn {

// Triangles, three corners each, that fill a closed outline. It may be concave and may cross itself.
std::vector<CDataVertex> Tessellate(std::span<const CDataVertex> outline);

}  // namespace df::skarn
