#pragma once

#include <optional>

#include "skarn/document/document.h"
#include "skarn/views/map/viewport.h"

// Finding the items of the edit mode on the current layer by their pixels. The objects' sectors must be up to date.
namespace df::skarn {

// What a click there means: the nearest item, and the first of several that are equally near.
std::optional<CSelItem> ItemAtPixel(const Document& document, const MapViewport& viewport, Pixel pixel);

// The right and the bottom edge are not part of it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(Pixel pixel) const {
        return pixel.x >= left && pixel.x < right && pixel.y >= top && pixel.y < bottom;
    }
};

// Drops the sectors that are islands of others in the selection, since those take them along.
void DeselectEnclosedSectors(const CDataLevel& level, Selection& selection);

// The items that lie wholly inside, in index order, but for islands of the sectors among them.
Selection ItemsInRect(const Document& document, const MapViewport& viewport, const PixelRect& rect);

}  // namespace df::skarn
