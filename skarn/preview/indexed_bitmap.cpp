/*
 * Pairs a picture of palette indices with 8-bit colours, either widened from a game palette or
 * taken from a bitmap file as they are.
 */
#include "skarn/preview/indexed_bitmap.h"

#include "common/formats/bmp.h"

namespace df::skarn {

CIndexedBitmap CIndexedBitmap::Create(const Palette& game_palette, Picture picture) {
    CIndexedBitmap bitmap{std::move(picture)};
    bitmap.SetPalette(game_palette);
    return bitmap;
}

void CIndexedBitmap::SetPalette(const Palette& game_palette) {
    m_pPalette = Widened(game_palette);
}

CIndexedBitmap CIndexedBitmap::ReadBmp(ByteView file) {
    // Without df:: the name would find this member function itself.
    Bmp bmp = df::ReadBmp(file);
    return {std::move(bmp.picture), bmp.palette};
}

Bytes CIndexedBitmap::WriteBmp() const {
    return df::WriteBmp(m_pBits, m_pPalette, BmpCounts::kZero);
}

}  // namespace df::skarn
