#pragma once

#include "common/formats/picture.h"
#include "sample/colours.h"

// A few strokes from which all the stand-in's pictures are made. What falls outside the picture is left out.
namespace df::sample {

struct Box {
    int x, y, width, height;
};

// A repeatable scatter of the numbers from 0 to 255.
int Noise(int x, int y);

void Fill(Picture& picture, Box box, std::uint8_t colour);

// A grainy plate with a lit upper left edge.
void Plate(Picture& picture, Box box, Hue hue, int brightness);

// A picture covered with such plates; every other row is moved by the x of the tile.
Picture Tiled(int width, int height, Box tile, Hue hue, int brightness);

// An ellipse, lit from the upper left.
void Ball(Picture& picture, Box box, Hue hue, int brightness);

// Slanted yellow and black bands.
void WarningStripes(Picture& picture, Box box);

}  // namespace df::sample
