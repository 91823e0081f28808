#pragma once

#include <cstdint>
#include <string_view>

#include "kelvor/level/level.h"

// What an imported level keeps of DOOM. The game does not use the texture numbers, so they carry it, also in the files.
namespace df::kelvor {

// The name of a wall texture that is not there.
inline constexpr std::string_view kNoTexture = "-";
inline constexpr std::string_view kTextureExtension = ".BM";

enum WallSide { kFrontSide = 1, kBackSide = 2, kThinSectorSide = 3 };

inline double FromDoomUnits(int length) {
    return length / 8.0;
}

// A texture number is a signed word, where DOOM counts without sign.
inline int DoomTag(const TSECTOR& sector) {
    return static_cast<std::uint16_t>(sector.FloorTx.Number);
}
inline int DoomTag(const TWALL& wall) {
    return static_cast<std::uint16_t>(wall.MidTx.Number);
}

inline int& DoomType(TSECTOR& sector) {
    return sector.CeilingTx.Number;
}

// 0 when there is none. Both sides of a linedef carry its action, but it belongs to the front.
inline int DoomAction(const TWALL& wall) {
    return wall.BotTx.Number == kFrontSide ? static_cast<std::uint16_t>(wall.TopTx.Number) : 0;
}

}  // namespace df::kelvor
