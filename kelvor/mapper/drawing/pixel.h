#pragma once

#include <algorithm>

#include "kelvor/level/measures.h"
#include "kelvor/level/transforms.h"

namespace df::kelvor {

// A place in the map area, or far outside it.
struct Pixel {
    int x = 0;
    int y = 0;

    bool operator==(const Pixel&) const = default;
    Pixel operator+(Pixel offset) const { return {x + offset.x, y + offset.y}; }
};

// The right and the bottom edge lie outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Pixel at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }
};

inline PixelRect RectBetween(Pixel a, Pixel b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline Pixel PixelOf(const EditState& view, MapPoint point) {
    return {MapToScreenX(view, point.x), MapToScreenY(view, point.z)};
}

inline MapPoint PointOf(const EditState& view, Pixel pixel) {
    return {ScreenToMapX(view, pixel.x), ScreenToMapZ(view, pixel.y)};
}

}  // namespace df::kelvor
