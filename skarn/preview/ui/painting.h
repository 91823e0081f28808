#pragma once

#include <QRect>

#include <span>

#include "skarn/preview/indexed_bitmap.h"
#include "skarn/preview/model_3do.h"

class QPainter;

// The zoom is 0 to fit, 1 to 5 for five times down to once the size, and 6 for half of it.
namespace df::skarn {

// The whole picture, stretched into the rectangle.
void Draw(QPainter& painter, const CIndexedBitmap& bitmap, const QRect& area);

// Side by side from the top left corner.
void PaintStrip(QPainter& painter, std::span<const CIndexedBitmap> frames, const QRect& area, int zoom);
// One of the frames, at the scale that serves them all.
void PaintAnimationFrame(QPainter& painter, std::span<const CIndexedBitmap> frames, int shown, const QRect& area,
                         int zoom);

// From the front, the top and the side, in the painter's pen.
void PaintWireframe(QPainter& painter, const C3doModel& model, const QRect& area, int zoom);

// 16 rows of 16 colours, outlined in the painter's pen. The palette has 8 bits a component.
void DrawPaletteGrid(QPainter& painter, const Palette& palette, const QRect& area);

}  // namespace df::skarn
