/*
 * Paints simple shapes into a picture of palette indices. The strokes share one loop, which clips
 * the box and asks a function for each pixel's colour, so a stroke is little more than its colour
 * rule.
 */
#include "sample/painting.h"

namespace df::sample {
namespace {

// The function gives the colour at a place within the box, or 0 to leave the pixel as it is.
template <typename Function>
void Paint(Picture& picture, Box box, Function colour_at) {
    // The function gets places counted from the box's own corner even when the box is clipped, so
    // a plate that starts at x -16 keeps its edges where they belong.
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, picture.Height()); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, picture.Width()); ++x) {
            if (const std::uint8_t colour = colour_at(x - box.x, y - box.y)) picture.At(x, y) = colour;
        }
    }
}

}  // namespace

int Noise(int x, int y) {
    // Unsigned numbers wrap on overflow, which would be undefined for int.
    unsigned mixed = static_cast<unsigned>(x) * 374761393U + static_cast<unsigned>(y) * 668265263U;
    mixed = (mixed ^ (mixed >> 13)) * 1274126177U;
    return static_cast<int>(mixed >> 24);
}

void Fill(Picture& picture, Box box, std::uint8_t colour) {
    Paint(picture, box, [&](int, int) { return colour; });
}

void Plate(Picture& picture, Box box, Hue hue, int brightness) {
    Paint(picture, box, [&](int x, int y) {
        // The dark edges are tested first and so win in the corners they share with the lit ones.
        const int edge = x == box.width - 1 || y == box.height - 1 ? -6 : x == 0 || y == 0 ? 4 : 0;
        return Shade(hue, brightness + edge + Noise(box.x + x, box.y + y) % 2);
    });
}

Picture Tiled(int width, int height, Box tile, Hue hue, int brightness) {
    Picture picture(width, height);
    for (int y = 0; y < height; y += tile.height) {
        for (int x = y / tile.height % 2 * -tile.x; x < width; x += tile.width) {
            // A tile cut off at the left takes the shade of its other half at the right: in a
            // width of 64, x -16 becomes 48. The picture can then repeat without a seam.
            Plate(picture, {x, y, tile.width, tile.height}, hue, brightness + Noise((x + width) % width, y) % 3);
        }
    }
    return picture;
}

void Ball(Picture& picture, Box box, Hue hue, int brightness) {
    Paint(picture, box, [&](int x, int y) {
        // Measures from pixel centres, so a width of 24 runs evenly from -23/24 to 23/24.
        const double u = (2.0 * x + 1) / box.width - 1;
        const double v = (2.0 * y + 1) / box.height - 1;
        // Inside the ellipse u + v stays within about 1.41 of zero, so the brightness varies by at
        // most 7.
        return u * u + v * v > 1 ? std::uint8_t{0} : Shade(hue, brightness - static_cast<int>(5 * (u + v)));
    });
}

void WarningStripes(Picture& picture, Box box) {
    Paint(picture, box,
          [](int x, int y) { return (x + y) / 8 % 2 == 0 ? Shade(Hue::kSand, 28) : Shade(Hue::kGrey, 3); });
}

}  // namespace df::sample
