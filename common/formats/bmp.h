#pragma once

#include <cstdint>

#include "common/base/bytes.h"
#include "common/formats/palette.h"
#include "common/formats/picture.h"

// Windows bitmaps of 256 colours, the form in which pictures go to a paint program and come back.
namespace df {

struct BmpHeader {
    std::int64_t pixel_offset = 0;
    std::int64_t info_size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // never negative
    bool top_down = false;
    int planes = 0;
    int bits_per_pixel = 0;
    std::int32_t compression = 0;

    bool Has256Colors() const { return planes == 1 && bits_per_pixel == 8; }
};

struct Bmp {
    Picture picture;
    Palette palette{};  // 8 bits a component
};

// Of a bitmap of any depth, with the old 12-byte header or any later one.
BmpHeader ReadBmpHeader(ByteView file);

// Throws "Not a 256 colors BMP" and "BMP must not be compressed". Colours that the file leaves out are black.
Bmp ReadBmp(ByteView file);

// The image size and the two colour counts of the header are optional.
enum class BmpCounts { kStated, kZero };

Bytes WriteBmp(const Picture& picture, const Palette& palette, BmpCounts counts = BmpCounts::kStated);

}  // namespace df
