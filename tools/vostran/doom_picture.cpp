/*
 * Turns DOOM's column-wise pictures and plain 64 by 64 flats into row-wise pictures of the game,
 * passing each pixel through a remap table. DecodePicture draws its lump at 0, 0 through
 * DrawPatch, so a lone picture and a patch on a texture follow the same path through the posts.
 * The remaining functions take a decoded picture on: they pad it, place it or encode it.
 */
#include "tools/vostran/doom_picture.h"

#include <algorithm>
#include <bit>

#include "common/base/error.h"

namespace df::vostran {
namespace {

constexpr int kMostColumns = 500;
constexpr int kColumnOffsetsAt = 8;
constexpr int kEndOfColumn = 255;
constexpr int kFlatSide = 64;

// A lone transparent pixel costs less among the literals than as a run of its own.
constexpr int kShortestGap = 2;

// Draws the first rows of a column, from row `top` of the picture on.
void DrawColumn(ByteReader posts, const RemapTable& remap, int x, int top, int rows, Picture& picture) {
    const int stride = picture.Width();
    for (int y = posts.UInt8(); y != kEndOfColumn; y = posts.UInt8()) {
        const int length = posts.UInt8();
        // Taken even when no pixel of the post is drawn, since this also moves the reader on to
        // the next post.
        const std::uint8_t* post = posts.Take(length + 2).data() + 1;  // it has a spare byte at either end
        // With 3 rows, a post of 5 pixels at y = 2 draws 1. A post at or below the last row gives
        // 0 or less and must be left out before At is asked for a place outside the picture.
        const int count = std::min(length, rows - y);
        if (count <= 0) continue;
        std::uint8_t* target = &picture.At(x, top + y);
        for (int i = 0; i < count; ++i) target[i * stride] = remap[post[i]];
    }
}

}  // namespace

bool IsTooWide(ByteView lump) {
    return ByteReader(lump).Int16() > kMostColumns;
}

DoomPicture DecodePicture(ByteView lump, const RemapTable& remap) {
    if (IsTooWide(lump)) throw Error("The picture is too wide");
    ByteReader header(lump);
    const int width = header.Int16();
    const int height = header.Int16();
    // Braced initialisers run in order, so the left offset is read before the top one, as they lie
    // in the lump.
    DoomPicture picture{.left_offset = header.Int16(), .top_offset = header.Int16(), .pixels = Picture(width, height)};
    DrawPatch(lump, remap, 0, 0, picture.pixels);
    return picture;
}

Picture DecodeFlat(ByteView lump, const RemapTable& remap) {
    Picture flat(kFlatSide, kFlatSide);
    std::ranges::copy(ByteReader(lump).Take(kFlatSide * kFlatSide), flat.Pixels().begin());
    return Remapped(std::move(flat), remap);
}

void DrawPatch(ByteView lump, const RemapTable& remap, int origin_x, int origin_y, Picture& texture) {
    ByteReader header(lump);
    const int width = header.Int16();
    const int height = header.Int16();
    if (width < 0 || height < 0) throw DamagedData();
    header.Seek(kColumnOffsetsAt);
    // A patch of 3 rows at -1 on a texture of 3 rows gets top 0 and rows 2: its rows 0 and 1 are
    // drawn, its row 2 is lost.
    const int top = std::max(origin_y, 0);
    const int rows = std::min(origin_y + height, texture.Height()) - top;
    ByteReader posts(lump);
    for (int x = origin_x; x < origin_x + width; ++x) {
        // Read for columns beside the texture too, so that the header stays in step with x.
        posts.Seek(header.Int32());
        if (x >= 0 && x < texture.Width()) DrawColumn(posts, remap, x, top, rows, texture);
    }
}

Picture PadHeightToPowerOfTwo(Picture picture) {
    // A height of 0 would make the modulo below divide by zero.
    if (picture.Empty()) throw DamagedData();
    if (std::has_single_bit(static_cast<unsigned>(picture.Height()))) return picture;
    // A height of 3 becomes 4, and row 3 repeats row 0.
    Picture padded(picture.Width(), std::bit_ceil(static_cast<unsigned>(picture.Height())));
    for (int y = 0; y < padded.Height(); ++y) {
        std::ranges::copy(picture.Row(y % picture.Height()), padded.Row(y).begin());
    }
    return padded;
}

Frame InsertionPoint(const DoomPicture& picture) {
    // The division drops the fraction: a centred picture of 33 columns is inserted at -16. Offsets
    // that are not negative only change their sign.
    return {.insert_x = picture.left_offset < 0 ? picture.pixels.Width() / -2 : -picture.left_offset,
            .insert_y = picture.top_offset < 0 ? -picture.pixels.Height() : -picture.top_offset};
}

Bytes EncodeCell(const DoomPicture& picture) {
    return EncodeCompressedCell(picture.pixels, kIdentityRemap, kShortestGap);
}

}  // namespace df::vostran
