/*
 * Describes a point of the displayed picture in words, chosen by the file mask: a colour number
 * for palettes, colour and light for colormaps, plain coordinates for other pictures, and nothing
 * for 3DO models.
 */
#include "kelvor/toolkit/viewer/readouts.h"

#include "common/base/numbers.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

std::string InBothBases(std::string_view label, int value, int digits) {
    return std::string(label) + ZeroFilled(value, digits) + "  0x" + HexByte(value);
}

}  // namespace

// Only the low eight bits count: 37 gives "25", and 300 gives "2C".
std::string HexByte(int value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[value >> 4 & 15], kDigits[value & 15]};
}

std::string Readout(std::string_view mask, Point point) {
    if (mask == "*.3DO") return {};
    if (mask == "*.PAL" || mask == "*.PLT") {
        // Reverses the grid of DisplayRange: a point in row 2, column 5 reads "Color 037  0x25".
        return InBothBases("Color ", point.y / kPaletteCell * 16 + point.x / kPaletteCell, 3);
    }
    if (mask == "*.CMP") {
        return InBothBases("Color ", point.y / kColorMapCell, 3) +
               InBothBases("  Light ", 31 - point.x / kColorMapCell, 2);
    }
    return ZeroFilled(point.x, 3) + " : " + ZeroFilled(point.y, 3);
}

}  // namespace df::kelvor
