#pragma once

#include "common/base/bytes.h"
#include "common/formats/fme.h"
#include "common/formats/picture.h"

namespace df::vostran {

// A wall patch, a sprite frame or a single frame is stored as columns of posts, with holes between them.
struct DoomPicture {
    int left_offset = 0;
    int top_offset = 0;
    Picture pixels;  // 0 in the holes
};

// More than 500 columns.
bool IsTooWide(ByteView lump);

// Throws for a lump that is damaged or too wide. A post that reaches below the picture is cut.
DoomPicture DecodePicture(ByteView lump, const RemapTable& remap);

Picture DecodeFlat(ByteView lump, const RemapTable& remap);

// Straight from the posts of the lump, which costs less than keeping the patches decoded. Throws for a damaged lump.
// A patch that begins above the top edge is drawn from its first row at the edge, and loses its last rows instead.
void DrawPatch(ByteView lump, const RemapTable& remap, int origin_x, int origin_y, Picture& texture);

// The game tiles only heights that are a power of two. The new rows repeat the picture from its top.
Picture PadHeightToPowerOfTwo(Picture picture);

// Where the picture stands relative to its object; negative offsets mean centred, on the floor.
Frame InsertionPoint(const DoomPicture& picture);

Bytes EncodeCell(const DoomPicture& picture);

}  // namespace df::vostran
