#pragma once

#include <algorithm>

#include "kelvor/level/edit_state.h"

// Between map units and the pixels of the map area. Screen y grows downwards and map Z upwards.
namespace df::kelvor {

// So far beyond any screen that a long wall keeps its direction when it is seen from close up.
inline constexpr int kFarthestPixel = 1 << 28;

// Halves go to the even neighbour.
inline int ToPixel(double position) {
    // A double of this size has no bits below the units, so adding it rounds, and faster than the library does.
    constexpr double kRounder = 0x1.8p52;
    return static_cast<int>(std::clamp<double>(position, -kFarthestPixel, kFarthestPixel) + kRounder - kRounder);
}

inline int MapToScreenX(const EditState& view, double x) {
    return ToPixel((x - view.MapCenterX) * view.Zoom + view.ScreenCenterX);
}

inline int MapToScreenY(const EditState& view, double z) {
    return ToPixel((view.MapCenterZ - z) * view.Zoom + view.ScreenCenterY);
}

inline Real48 ScreenToMapX(const EditState& view, double x) {
    return (x - view.ScreenCenterX) / view.Zoom + view.MapCenterX;
}

inline Real48 ScreenToMapZ(const EditState& view, double y) {
    return (view.ScreenCenterY - y) / view.Zoom + view.MapCenterZ;
}

}  // namespace df::kelvor
