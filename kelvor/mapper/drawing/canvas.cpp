/*
 * Stores the map picture in one buffer of rows and cuts shapes to the canvas before pixels are
 * written. Areas and circles are split into horizontal runs that end in Span, while lines go
 * through Trace, which steps along their longer axis. Reset has to come first, because the
 * clipping relies on the size it sets.
 */
#include "kelvor/mapper/drawing/canvas.h"

#include <cmath>
#include <cstdlib>

namespace df::kelvor {
namespace {

// A line seen along one axis of the canvas.
struct Axis {
    int from;
    int to;
    int size;
    std::ptrdiff_t stride;
};

// Sets one pixel for each place on the axis along which the line runs furthest.
void Trace(Argb* pixels, Axis major, Axis minor, Argb colour) {
    const bool backwards = major.from > major.to;
    if (backwards) {
        std::swap(major.from, major.to);
        std::swap(minor.from, minor.to);
    }
    // A swapped line has its omitted end at the low side, so the range shifts by one: 2 to 5 sets
    // 2, 3, 4, and 5 to 2 sets 3, 4, 5.
    const int first = std::max(major.from + backwards, 0);
    const int end = std::min(major.to + backwards, major.size);
    if (first >= end) return;

    // The place on the other axis is followed in fixed point, with a half added so that cutting rounds.
    constexpr int kFractionBits = 32;
    constexpr std::int64_t kOne = std::int64_t{1} << kFractionBits;
    const std::int64_t slope = minor.from == minor.to ? 0 : (minor.to - minor.from) * kOne / (major.to - major.from);
    // Jumps straight to the first visible place. From (0,0) to (4,2) the slope is a half, and 0.5,
    // 1, 1.5, 2 are cut to the rows 0, 1, 1, 2.
    std::int64_t across = minor.from * kOne + kOne / 2 + slope * (first - major.from);
    for (int along = first; along < end; ++along, across += slope) {
        const std::int64_t place = across >> kFractionBits;
        // The shift rounds down, so a place just before the canvas becomes -1 and is refused
        // instead of landing on 0.
        if (place >= 0 && place < minor.size) pixels[along * major.stride + place * minor.stride] = colour;
    }
}

// How many pixels of a row of the square lie to the left of the circle with that radius around its middle.
int Inset(double half_size, double radius, int row) {
    // Measured at the middle of the row. In a square of 4 with radius 2, row 0 lies 1.5 from the
    // middle, the half chord is 1.32 and the inset 1. A row that misses the circle gets half the
    // square.
    const double height = row + 0.5 - half_size;
    const double half_chord = radius > std::abs(height) ? std::sqrt(radius * radius - height * height) : 0;
    return static_cast<int>(std::lround(half_size - half_chord));
}

}  // namespace

void Canvas::Reset(int width, int height, Colour background) {
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    if (pixels_.empty()) return;
    // Copying rows is several times faster than storing pixels.
    Span(0, 0, width, ToArgb(background));
    for (int y = 1; y < height; ++y) std::copy_n(pixels_.data(), width, &pixels_[IndexOf({0, y})]);
}

void Canvas::Dot(Pixel at, Colour colour) {
    if (Contains(at)) pixels_[IndexOf(at)] = ToArgb(colour);
}

void Canvas::Line(Pixel from, Pixel to, Colour colour) {
    const PixelRect box = RectBetween(from, to);
    if (box.right < 0 || box.bottom < 0 || box.left >= width_ || box.top >= height_) return;
    const Axis x{from.x, to.x, width_, 1};
    const Axis y{from.y, to.y, height_, width_};
    // The longer axis must lead, or the line would have gaps.
    if (box.right - box.left >= box.bottom - box.top) {
        Trace(pixels_.data(), x, y, ToArgb(colour));
    } else {
        Trace(pixels_.data(), y, x, ToArgb(colour));
    }
}

void Canvas::ThickLine(Pixel from, Pixel to, Colour colour) {
    // The second line lies across the main direction: above a flat line, left of a steep one.
    const Pixel beside = std::abs(to.x - from.x) >= std::abs(to.y - from.y) ? Pixel{0, -1} : Pixel{-1, 0};
    Line(from, to, colour);
    Line(from + beside, to + beside, colour);
}

void Canvas::Fill(PixelRect area, Colour colour) {
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, height_); ++y) {
        Span(y, area.left, area.right, ToArgb(colour));
    }
}

void Canvas::Rectangle(PixelRect bounds, Colour outline, Colour fill) {
    Fill(bounds, outline);
    Fill({bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1}, fill);
}

void Canvas::Circle(PixelRect bounds, Colour outline, Colour fill) {
    DrawCircle(bounds, 1, outline, fill);
}

void Canvas::Ring(PixelRect bounds, int thickness, Colour colour) {
    DrawCircle(bounds, thickness, colour, std::nullopt);
}

// Clips the columns only; the row must already lie on the canvas.
void Canvas::Span(int y, int left, int right, Argb colour) {
    left = std::max(left, 0);
    right = std::min(right, width_);
    if (left < right) std::fill_n(&pixels_[IndexOf({left, y})], right - left, colour);
}

void Canvas::DrawCircle(PixelRect bounds, int thickness, Colour outline, std::optional<Colour> fill) {
    const double radius = (bounds.right - bounds.left) / 2.0;
    for (int y = std::max(bounds.top, 0); y < std::min(bounds.bottom, height_); ++y) {
        const int outer = Inset(radius, radius, y - bounds.top);
        // In rows beyond the inner circle this is half the square, so the two outline runs meet in
        // the middle and nothing is left to fill.
        const int inner = Inset(radius, radius - thickness, y - bounds.top);
        Span(y, bounds.left + outer, bounds.left + inner, ToArgb(outline));
        Span(y, bounds.right - inner, bounds.right - outer, ToArgb(outline));
        if (fill) Span(y, bounds.left + inner, bounds.right - inner, ToArgb(*fill));
    }
}

}  // namespace df::kelvor
