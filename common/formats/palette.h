#pragma once

#include <array>
#include <cstdint>

#include "common/base/bytes.h"
#include "common/formats/picture.h"

// PAL (a level's colours, components 0 to 63), PLTT (those of menus and cut scenes, 0 to 255) and CMP (light tables).
// A file that is too short throws DamagedData.
namespace df {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 256>;

// 256 triples, with the components as they are stored.
Palette ReadPal(ByteView file);
Bytes WritePal(const Palette& palette);

// The colours outside first to last are black.
struct Pltt {
    std::uint8_t first = 0;
    std::uint8_t last = 255;
    Palette colors{};
};

Pltt ReadPltt(ByteView file);
Bytes WritePltt(const Pltt& pltt);

// From 6 to 8 bits a component: times four, kept to 8 bits.
Palette Widened(const Palette& palette);
// From 8 to 6 bits.
Palette Narrowed(const Palette& palette);
// From 6 bits to the screen: times the contrast, but no more than 255.
Palette WithContrast(const Palette& palette, int multiplier);

struct RemapOptions {
    bool not_0 = false;        // colour 0 is never chosen
    bool not_1_to_31 = false;  // nor are these, which the game shows at full brightness
    bool keep_zero = false;    // index 0 stays 0 whatever its colour
};

// Each source colour goes to the nearest allowed target colour: among equals its own index, else the lowest.
RemapTable BuildRemapTable(const Palette& source, const Palette& target, const RemapOptions& options = {});

// What each colour becomes at each light level, from the darkest to the brightest.
using ColorMap = std::array<RemapTable, 32>;

ColorMap ReadCmp(ByteView file);
// The game expects its 128 bytes of headlamp falloff after the tables; they are passed as the trailer.
Bytes WriteCmp(const ColorMap& tables, ByteView trailer);

}  // namespace df
