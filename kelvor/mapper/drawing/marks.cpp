/*
 * Turns a mark's middle, size and colours into canvas calls. Open shapes are written as points in
 * units of the mark size and joined by Stroke, so they scale with the zoom, while closed ones fill
 * a square around the middle. MarkSize supplies the size that callers put into the mark.
 */
#include "kelvor/mapper/drawing/marks.h"

#include <cmath>

namespace df::kelvor {
namespace {

// Far beyond any screen; the limits come from the settings file.
constexpr int kLargestMark = 1 << 15;
constexpr double kFullTurn = 6.283;

// Since the right and bottom edges lie outside, this is twice the reach wide: a middle of 10 and a
// reach of 3 cover 7 to 12.
PixelRect Square(Pixel middle, int reach) {
    return {middle.x - reach, middle.y - reach, middle.x + reach, middle.y + reach};
}

// A line through points that are given in mark sizes from the middle, with y downwards.
void Stroke(Canvas& canvas, const Mark& mark, std::initializer_list<Pixel> points) {
    const auto placed = [&](Pixel point) { return mark.at + Pixel{point.x * mark.size, point.y * mark.size}; };
    // Joins neighbouring points, so n points make n - 1 lines. The list must not be empty.
    for (const Pixel* point = points.begin(); point + 1 != points.end(); ++point) {
        canvas.Line(placed(point[0]), placed(point[1]), mark.colour);
    }
}

}  // namespace

int MarkSize(double zoom, int scale, int limit) {
    // A negative limit becomes 0 first, so that the upper bound cannot fall below the lower. Zoom
    // 0.5 with scale 12 gives 3.
    return RoundClamped(zoom * scale / 2, 0, std::clamp(limit, 0, kLargestMark));
}

void DrawCircle(Canvas& canvas, const Mark& mark) {
    canvas.Circle(Square(mark.at, mark.size), mark.colour, mark.fill);
}

void DrawPlus(Canvas& canvas, const Mark& mark) {
    Stroke(canvas, mark, {{-1, 0}, {1, 0}});
    Stroke(canvas, mark, {{0, -1}, {0, 1}});
}

void DrawObjectShape(Canvas& canvas, const Mark& mark, const TOB& object) {
    // Tested before the class, so a generator looks the same whatever it produces.
    if (object.Generator == 1) {  // G
        Stroke(canvas, mark, {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, 0}, {0, 0}});
    } else if (object.ObClass == "SPRITE") {
        canvas.Rectangle(Square(mark.at, mark.size), mark.colour, mark.fill);
    } else if (object.ObClass == "3D") {  // 3
        Stroke(canvas, mark, {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}});
        Stroke(canvas, mark, {{0, 0}, {1, 0}});
    } else if (object.ObClass == "SAFE") {  // S
        Stroke(canvas, mark, {{1, -1}, {-1, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}});
    } else if (object.ObClass == "SOUND") {  // V
        Stroke(canvas, mark, {{-1, -1}, {0, 1}, {1, -1}});
    } else if (object.ObClass == "SPIRIT") {  // X
        Stroke(canvas, mark, {{-1, -1}, {1, 1}});
        Stroke(canvas, mark, {{-1, 1}, {1, -1}});
    } else {
        DrawCircle(canvas, mark);
    }
}

void DrawHeading(Canvas& canvas, const Mark& mark, double yaw) {
    const PixelRect square = Square(mark.at, mark.size);
    // The extra pixel makes the width odd and centres the ring on the mark.
    canvas.Ring({square.left, square.top, square.right + 1, square.bottom + 1}, 2, mark.colour);

    const double angle = yaw / 360 * kFullTurn;
    const auto ahead = [&](double sizes) {
        return mark.at +
               Pixel{ToPixel(std::sin(angle) * mark.size * sizes), -ToPixel(std::cos(angle) * mark.size * sizes)};
    };
    // Begins just outside the ring, at 1.1 sizes.
    canvas.ThickLine(ahead(1.1), ahead(5), mark.colour);
}

}  // namespace df::kelvor
