/*
 * Holds the bounds on a picture's size and the conversions between its rows from the top and the
 * game's columns from the bottom. ReadColumns and ToColumns are each other's inverse and must keep
 * the same order of pixels.
 */
#include "common/formats/picture.h"

#include <algorithm>

#include "common/base/error.h"

namespace df {
namespace {

// A picture without pixels can still claim millions of empty rows or columns, and each would be visited.
constexpr std::int64_t kLongestSide = 1 << 16;

}  // namespace

Picture::Picture(std::int64_t width, std::int64_t height, std::uint8_t fill) {
    if (width < 0 || height < 0) throw DamagedData();
    // The sides are tested first, so the product is at most 2^32 and cannot overflow.
    if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
        throw DamagedData("The picture is too large");
    }
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    pixels_.assign(width * height, fill);
}

Picture Mirrored(Picture picture) {
    for (int y = 0; y < picture.Height(); ++y) std::ranges::reverse(picture.Row(y));
    return picture;
}

Picture Remapped(Picture picture, const RemapTable& table) {
    for (std::uint8_t& pixel : picture.Pixels()) pixel = table[pixel];
    return picture;
}

Picture ReadColumns(ByteReader& data, std::int64_t width, std::int64_t height) {
    // Taken before the picture is made, so that the size is held against the data before memory is
    // reserved for it. Two negative sides have a positive product, but the constructor refuses
    // them.
    const std::uint8_t* next = data.Take(width * height).data();
    Picture picture(width, height);
    for (int x = 0; x < picture.Width(); ++x) {
        for (int y = picture.Height() - 1; y >= 0; --y) picture.At(x, y) = *next++;
    }
    return picture;
}

Bytes ToColumns(const Picture& picture) {
    Bytes columns(picture.Pixels().size());
    const std::uint8_t* pixels = picture.Pixels().data();
    const int width = picture.Width();
    const int height = picture.Height();
    std::uint8_t* next = columns.data();
    for (int x = 0; x < width; ++x) {
        // Rows 1 2 3 and 4 5 6 come out as 4 1 5 2 6 3.
        for (int y = height - 1; y >= 0; --y) *next++ = pixels[y * width + x];
    }
    return columns;
}

}  // namespace df
