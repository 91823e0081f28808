#include "tools/vostran/doom_picture.h"

#include <algorithm>
#include <bit>

#include "common/base/error.h"

namespace df::vostran {
namespace {

constexpr int kMostColumns = 500;
constexpr int kEndOfColumn = 255;
constexpr int kFlatSide = 64;

// A lone transparent pixel costs less among the literals than as a run of its own.
constexpr int kShortestGap = 2;

void DecodePosts(ByteReader posts, const RemapTable& remap, int x, DoomPicture& picture) {
    for (int y = posts.UInt8(); y != kEndOfColumn; y = posts.UInt8()) {
        const int length = posts.UInt8();
        const ByteView padded = posts.Take(length + 2);
        for (int i = 0; i < length && y + i < picture.pixels.Height(); ++i) {
            picture.pixels.At(x, y + i) = remap[padded[i + 1]];
            picture.covered.At(x, y + i) = 1;
        }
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
    DoomPicture picture{.left_offset = header.Int16(),
                        .top_offset = header.Int16(),
                        .pixels = Picture(width, height),
                        .covered = Picture(width, height)};
    ByteReader posts(lump);
    for (int x = 0; x < width; ++x) {
        posts.Seek(header.Int32());
        DecodePosts(posts, remap, x, picture);
    }
    return picture;
}

Picture DecodeFlat(ByteView lump, const RemapTable& remap) {
    Picture flat(kFlatSide, kFlatSide);
    std::ranges::copy(ByteReader(lump).Take(kFlatSide * kFlatSide), flat.Pixels().begin());
    return Remapped(std::move(flat), remap);
}

void DrawPatch(const DoomPicture& patch, int origin_x, int origin_y, Picture& texture) {
    const int top = std::max(origin_y, 0);
    const int rows = std::min(origin_y + patch.pixels.Height(), texture.Height()) - top;
    const int first = std::max(-origin_x, 0);
    const int end = std::min(patch.pixels.Width(), texture.Width() - origin_x);
    for (int y = 0; y < rows; ++y) {
        const ByteView pixels = patch.pixels.Row(y);
        const ByteView covered = patch.covered.Row(y);
        const std::span<std::uint8_t> row = texture.Row(top + y);
        for (int x = first; x < end; ++x) {
            if (covered[x] != 0) row[origin_x + x] = pixels[x];
        }
    }
}

Picture PadHeightToPowerOfTwo(const Picture& picture) {
    if (picture.Empty()) throw DamagedData();
    Picture padded(picture.Width(), std::bit_ceil(static_cast<unsigned>(picture.Height())));
    for (int y = 0; y < padded.Height(); ++y) {
        std::ranges::copy(picture.Row(y % picture.Height()), padded.Row(y).begin());
    }
    return padded;
}

Frame InsertionPoint(const DoomPicture& picture) {
    return {.insert_x = picture.left_offset < 0 ? picture.pixels.Width() / -2 : -picture.left_offset,
            .insert_y = picture.top_offset < 0 ? -picture.pixels.Height() : -picture.top_offset};
}

Bytes EncodeCell(const DoomPicture& picture) {
    return EncodeCompressedCell(picture.pixels, kIdentityRemap, kShortestGap);
}

}  // namespace df::vostran
