#pragma once

#include "skarn/views/map/picture.h"

class QPainter;
class QPrinter;

namespace df::skarn {

// Black, with the grid's dots while the grid is on.
void PaintBackground(QPainter& painter, const MapViewport& viewport);

void PaintMap(QPainter& painter, const MapPicture& picture);

// The current layer fitted to one page, without the grid. Throws when the printer cannot be started.
void PrintMap(QPrinter& printer, const Document& document, const Selection& selection);

}  // namespace df::skarn
