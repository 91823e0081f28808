#pragma once

#include "kelvor/mapper/drawing/canvas.h"

// The small shapes that stand for vertices and objects. A mark's size is its reach from its middle, in pixels.
namespace df::kelvor {

struct Mark {
    Pixel at;
    int size = 0;
    Colour colour = 0;
    Colour fill = 0;  // the inside of a circle or a square
};

// A mark grows with the zoom, up to its limit.
int MarkSize(double zoom, int scale, int limit);

void DrawCircle(Canvas& canvas, const Mark& mark);
void DrawPlus(Canvas& canvas, const Mark& mark);
// The shape of the object's class.
void DrawObjectShape(Canvas& canvas, const Mark& mark, const TOB& object);
// The ring of the current object, with a line towards where it faces.
void DrawHeading(Canvas& canvas, const Mark& mark, double yaw);

}  // namespace df::kelvor
