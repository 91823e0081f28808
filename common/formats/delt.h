#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/base/bytes.h"
#include "common/formats/picture.h"

// The pictures of menus and cut scenes. A DELT holds only the visible stretches of its rows; an ANIM is a series of
// DELTs.
namespace df {

inline constexpr int kDeltHeaderSize = 8;

struct Delt {
    std::int16_t offset_x = 0;
    std::int16_t offset_y = 0;
    Picture picture;
};

// What a line would draw outside the picture is left out.
Delt ReadDelt(ByteView file);

// Index 0 is transparent before the remap. Throws when the size does not fit.
Bytes WriteDelt(const Delt& delt, const RemapTable& remap = kIdentityRemap);

// The frames as views into the file, each a whole DELT.
std::vector<ByteView> ReadAnim(ByteView file);
Bytes WriteAnim(std::span<const Bytes> frames);

}  // namespace df
