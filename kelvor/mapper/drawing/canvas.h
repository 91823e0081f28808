#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kelvor/mapper/drawing/pixel.h"

namespace df::kelvor {

// 0xFFRRGGBB, as a screen takes it.
using Argb = std::uint32_t;

constexpr Argb ToArgb(Colour colour) {
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

// The picture of the map, drawn pixel by pixel so that the colourings can stop at the very lines of the walls.
// Whatever lies outside it is cut off and costs nothing.
class Canvas {
public:
    void Reset(int width, int height, Colour background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(Pixel at) const { return PixelRect{0, 0, width_, height_}.Contains(at); }
    // Row by row from the top.
    std::span<const Argb> Pixels() const { return pixels_; }
    Argb At(Pixel at) const { return pixels_[IndexOf(at)]; }
    std::size_t IndexOf(Pixel at) const { return static_cast<std::size_t>(at.y) * width_ + at.x; }

    void Dot(Pixel at, Colour colour);
    // Without its end pixel. Otherwise it is the same in both directions, so the two sides of an adjoin coincide.
    void Line(Pixel from, Pixel to, Colour colour);
    // Two pixels wide.
    void ThickLine(Pixel from, Pixel to, Colour colour);
    void Fill(PixelRect area, Colour colour);
    void Rectangle(PixelRect bounds, Colour outline, Colour fill);
    // The circles that fit a square.
    void Circle(PixelRect bounds, Colour outline, Colour fill);
    void Ring(PixelRect bounds, int thickness, Colour colour);

private:
    void Span(int y, int left, int right, Argb colour);
    void DrawCircle(PixelRect bounds, int thickness, Colour outline, std::optional<Colour> fill);

    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> pixels_;
};

}  // namespace df::kelvor
