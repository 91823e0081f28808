/*
 * Paints palette pictures, squares and lines into one row-by-row array of colours. Each shape ends
 * in Set, which checks no bounds.
 */
#include "kelvor/toolkit/viewer/rgb_canvas.h"

#include <algorithm>
#include <cmath>

#include "common/base/error.h"

namespace df::kelvor {

RgbCanvas::RgbCanvas(std::int64_t width, std::int64_t height) {
    // The sides are tested besides the product, since a side of 0 would let a huge other one pass.
    if (std::max({width, height, width * height}) > Picture::kMostPixels) throw DamagedData();
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    pixels_.resize(width * height);
}

void RgbCanvas::DrawPicture(const Picture& picture, const Palette& palette, int left) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) Set(left + x, y, palette[picture.At(x, y)]);
    }
}

void RgbCanvas::FillSquare(Point corner, int side, Rgb colour) {
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) Set(corner.x + x, corner.y + y, colour);
    }
}

void RgbCanvas::DrawLine(Point from, Point to, Rgb colour) {
    // The longer axis sets the number of steps, so the line has no gaps, and the 1 keeps a single
    // point from dividing by zero.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int step = 0; step <= steps; ++step) {
        const auto between = [&](int a, int b) {
            return static_cast<int>(std::lround(a + 1.0 * (b - a) * step / steps));
        };
        Set(between(from.x, to.x), between(from.y, to.y), colour);
    }
}

}  // namespace df::kelvor
