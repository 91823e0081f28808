#pragma once

#include "common/base/numbers.h"
#include "kelvor/level/edit_state.h"

// Between map units and the pixels of the map area. Screen y grows downwards and map Z upwards.
namespace df::kelvor {

inline int ToPixel(double position) {
    return RoundClamped(position, -32768, 32767);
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
