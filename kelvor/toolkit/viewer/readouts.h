#pragma once

#include <string>
#include <string_view>

#include "kelvor/toolkit/viewer/rgb_canvas.h"

namespace df::kelvor {

// Two upper-case digits.
std::string HexByte(int value);

// What the status line says about a point in the picture of a file of that mask, as "*.PAL".
std::string Readout(std::string_view mask, Point point);

}  // namespace df::kelvor
