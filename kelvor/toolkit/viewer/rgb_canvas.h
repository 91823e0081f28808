#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/formats/palette.h"
#include "common/formats/picture.h"

namespace df::kelvor {

struct Point {
    int x = 0;
    int y = 0;
};

// A picture in true colours, since gaps, grids and outlines need colours that a palette may lack.
// It starts black, and all drawing has to stay inside it.
class RgbCanvas {
public:
    RgbCanvas() = default;
    // Throws DamagedData when the size is beyond that of any picture.
    RgbCanvas(std::int64_t width, std::int64_t height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<const Rgb> Pixels() const { return pixels_; }

    void DrawPicture(const Picture& picture, const Palette& palette, int left);
    void FillSquare(Point corner, int side, Rgb colour);
    void DrawLine(Point from, Point to, Rgb colour);

private:
    void Set(int x, int y, Rgb colour) { pixels_[y * width_ + x] = colour; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace df::kelvor
