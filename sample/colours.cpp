/*
 * Computes a palette of lamp colours and hue ramps, and the tables that darken those ramps by
 * light level, from a few base colours.
 */
#include "sample/colours.h"

namespace df::sample {
namespace {

constexpr Rgb kLamps[] = {{63, 63, 63}, {63, 8, 6}, {10, 63, 14}, {12, 30, 63}, {63, 58, 10}};
constexpr Rgb kHues[] = {{60, 60, 60}, {42, 51, 63}, {63, 40, 24}, {30, 58, 28},
                         {63, 56, 28}, {63, 17, 14}, {20, 56, 58}};
constexpr int kHeadlampBytes = 128;

Rgb Dimmed(Rgb colour, int thirty_seconds) {
    // The product is formed as an int before the division; 63 * 32 would not fit in a byte.
    const auto dim = [&](int component) { return static_cast<std::uint8_t>(component * thirty_seconds / kShades); };
    return {dim(colour.red), dim(colour.green), dim(colour.blue)};
}

}  // namespace

Palette SamplePalette() {
    Palette palette{};
    constexpr int lamps = std::size(kLamps);
    // The lamps repeat in rounds of five, each round 4 steps dimmer: i = 30 is in round 6 and gets
    // 32 - 24 = 8. Entry 0 stays zero.
    for (int i = 0; i < kShades - 1; ++i) palette[1 + i] = Dimmed(kLamps[i % lamps], kShades - i / lamps * 4);
    // Each ramp runs from 1/32 of its hue up to the full colour.
    for (int i = kShades; i < 256; ++i) palette[i] = Dimmed(kHues[i / kShades - 1], i % kShades + 1);
    return palette;
}

// Less light moves a colour down its own ramp.
Bytes SampleColourMap() {
    ColorMap tables;
    for (int light = 0; light < kShades; ++light) {
        // Entries below kShades stay as they are, so lamps keep their brightness at every light
        // level.
        tables[light] = kIdentityRemap;
        for (int i = kShades; i < 256; ++i)
            tables[light][i] = Shade(Hue{i / kShades}, i % kShades * (light + 1) / kShades);
    }
    Bytes headlamp(kHeadlampBytes);
    // Four neighbouring distances share a value, from 0 up to 31 at distance 127.
    for (int distance = 0; distance < kHeadlampBytes; ++distance)
        headlamp[distance] = distance * kShades / kHeadlampBytes;
    return WriteCmp(tables, headlamp);
}

}  // namespace df::sample
