#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/base/bytes.h"
#include "common/formats/picture.h"

// The game's textures: one picture, or several that are animated or switched.
namespace df {

inline constexpr std::uint8_t kBmOpaque = 0x36;
inline constexpr std::uint8_t kBmTransparent = 0x3E;
inline constexpr std::uint8_t kBmWeapon = 0x08;

inline constexpr int kBmHeaderSize = 32;
inline constexpr int kBmTransparentAt = 12;

// The header of a file, or of a picture within a multiple BM, which has no magic and no compression.
struct BmHeader {
    std::array<std::uint8_t, 4> magic = {'B', 'M', ' ', 0x1E};
    std::int16_t size_x = 0;
    std::int16_t size_y = 0;
    std::int16_t idem_x = 0;
    std::int16_t idem_y = 0;
    std::uint8_t transparent = kBmOpaque;
    std::uint8_t log_size_y = 0;
    std::int16_t compressed = 0;
    std::int32_t data_size = 0;
    std::array<std::uint8_t, 11> spare{};  // within a multiple BM, what lies between the last two fields

    bool IsMultiple() const { return size_x == 1 && size_y != 1; }
};

struct BmImage {
    BmHeader header;
    Picture picture;
};

// A simple BM has one image, whose header is that of the file.
struct Bm {
    BmHeader header;
    std::uint8_t frame_rate = 0;  // 0 for a switch
    std::uint8_t second_byte = 2;
    std::vector<BmImage> images;
};

BmHeader ReadBmHeader(ByteView file);

// Neither the magic nor the data size of a plain picture is relied on: writers disagree about both.
Bm ReadBm(ByteView file);

// The picture under the usual header: its size twice, its pixel count, and the logarithm of its height when that is
// a power of two up to 2048. Throws when the size does not fit.
BmImage MakeBmImage(Picture picture, std::uint8_t transparent);

// Throws for a picture one pixel wide and higher than that, which every reader would take for a multiple BM.
Bytes WriteBm(const BmImage& image);

enum class SubHeaderLayout {
    kGame,               // sizes, data size, logarithm, spare bytes, transparency
    kHeaderWithoutMagic  // the last 28 bytes of a file's header
};

// Of the file's header, the four size fields are filled in here.
Bytes WriteMultipleBm(const Bm& bm, SubHeaderLayout layout = SubHeaderLayout::kGame);

}  // namespace df
