#pragma once

#include <array>
#include <string>
#include <string_view>

// A VUE file holds, frame by frame, a "transform" line for each object: its name in quotes, a 3 x 3 matrix and its
// position.
namespace df::driftvex {

// In the order of the file: x, z, y.
using Offset = std::array<float, 3>;

// The number that the text begins with, else 0, in the single precision of the file.
float ReadNumber(std::string_view text);

// The version and frame lines, and the transforms of that one object, moved. Missing numbers count as 0.
std::string DriftTrack(std::string_view vue, std::string_view object, const Offset& offset);

}  // namespace df::driftvex
