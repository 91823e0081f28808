#pragma once

#include "common/base/bytes.h"
#include "common/formats/picture.h"

// The run-length coding of a column, shared by the cells of FME and WAX files and by compressed BM files.
// A control byte up to the longest literal is followed by that many pixels; a larger one, less 128, counts equal
// pixels.
namespace df {

struct RunCoding {
    int longest_literal = 127;
    bool repeats_next_byte = false;  // otherwise the equal pixels are transparent
};

// Fills column x from the bottom up, until it is full or the runs end.
// False when the last run went past the top and had to be cut.
bool DecodeColumn(ByteReader runs, RunCoding coding, Picture& picture, int x);

// Fewer transparent pixels in a row than the shortest gap stay among the literals.
// What is transparent is decided before the remap.
void EncodeColumn(ByteView column, const RemapTable& remap, int shortest_gap, ByteWriter& runs);

}  // namespace df
