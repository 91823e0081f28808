#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "common/base/bytes.h"

namespace df {

// For each palette index, the index that it becomes.
using RemapTable = std::array<std::uint8_t, 256>;

inline constexpr RemapTable kIdentityRemap = [] {
    RemapTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(i);
    return table;
}();

// Palette indexes, row by row from the top. Where a format knows transparency, index 0 is the transparent one.
class Picture {
public:
    // A few bytes of a compressed file can claim any size, so there has to be a bound.
    static constexpr std::int64_t kMostPixels = std::int64_t{1} << 26;

    Picture() = default;
    // Throws DamagedData when the size is negative or beyond the bound.
    Picture(std::int64_t width, std::int64_t height, std::uint8_t fill = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    std::uint8_t& At(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint8_t At(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<std::uint8_t> Row(int y) { return Pixels().subspan(y * width_, width_); }
    ByteView Row(int y) const { return Pixels().subspan(y * width_, width_); }
    std::span<std::uint8_t> Pixels() { return pixels_; }
    ByteView Pixels() const { return pixels_; }

    bool operator==(const Picture&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    Bytes pixels_;
};

// Left and right exchanged.
Picture Mirrored(Picture picture);

Picture Remapped(Picture picture, const RemapTable& table);

// The game's order of pixels: column by column from the left, each from the bottom up.
Picture ReadColumns(ByteReader& data, std::int64_t width, std::int64_t height);
Bytes ToColumns(const Picture& picture);

}  // namespace df
