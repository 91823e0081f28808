#pragma once

#include "common/base/bytes.h"
#include "common/formats/palette.h"
#include "common/formats/picture.h"

namespace df::skarn {

// A picture with the colours in which it is shown.
struct CIndexedBitmap {
    Picture m_pBits;
    Palette m_pPalette{};  // 8 bits a component

    // The palette is one of the game's, with 6 bits a component.
    static CIndexedBitmap Create(const Palette& game_palette, Picture picture);
    void SetPalette(const Palette& game_palette);

    // Throws unless the file is an uncompressed bitmap of 256 colours.
    static CIndexedBitmap ReadBmp(ByteView file);
    Bytes WriteBmp() const;
};

}  // namespace df::skarn
