#pragma once

#include <span>

#include "common/base/bytes.h"
#include "common/base/text.h"
#include "skarn/preview/indexed_bitmap.h"

// The game's picture files as the item editor builds them, always with plain cells. What cannot be written throws.
namespace df::skarn {

// The four sections of a schema map, in lower case. Lines name each other by their places in these lists.
struct WaxSchema {
    Lines scenes;     // "0: seq= 0, 1, fr= 8, ww= 65536, wh= 65536"
    Lines sequences;  // "0: frames= 0, 1, 2"
    Lines frames;     // "0: cell= 0, x= -12, y= -56, flip= 0"
    Lines cells;      // one for each bitmap; only counted
};

// A simple BM of one frame, a multiple BM of several, and no bytes of none.
Bytes WriteBm(std::span<const CIndexedBitmap> frames);

// One FME for each frame, one after another.
Bytes WriteFme(std::span<const CIndexedBitmap> frames);

// The sequences of a scene share its 32 views evenly, in their order; the first also takes those left over.
Bytes WriteWax(std::span<const CIndexedBitmap> frames, const WaxSchema& schema);

}  // namespace df::skarn
