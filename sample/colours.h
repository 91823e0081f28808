#pragma once

#include <algorithm>
#include <cstdint>

#include "common/formats/palette.h"

// The stand-in game's palette: colour 0 is transparent, 1 to 31 are lamps, and seven ramps of 32 shades follow.
namespace df::sample {

enum class Hue { kGrey = 1, kSteel, kRust, kGreen, kSand, kRed, kTeal };

inline constexpr int kShades = 32;

// From 0, the darkest, to 31.
constexpr std::uint8_t Shade(Hue hue, int brightness) {
    return static_cast<int>(hue) * kShades + std::clamp(brightness, 0, kShades - 1);
}

// These shine in the dark.
inline constexpr std::uint8_t kWhiteLamp = 1;
inline constexpr std::uint8_t kRedLamp = 2;
inline constexpr std::uint8_t kGreenLamp = 3;
inline constexpr std::uint8_t kBlueLamp = 4;
inline constexpr std::uint8_t kYellowLamp = 5;

Palette SamplePalette();
Bytes SampleColourMap();

}  // namespace df::sample
