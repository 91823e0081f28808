#pragma once

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/bmp.h"
#include "common/formats/delt.h"
#include "common/formats/fme.h"
#include "tests/support/expectations.h"

namespace df::kelvor {

// 256 different colours of 6 bits a component, of which colour 0 is not black.
inline Palette SamplePalette() {
    Palette palette;
    for (const std::uint8_t i : kIdentityRemap) palette[i] = {std::uint8_t(i % 64), std::uint8_t(i / 64 * 20), 9};
    return palette;
}

// Noise, runs of one colour and transparent stretches, with no symmetry.
inline Picture SamplePicture(int width, int height, int seed = 0) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = y % 3 == 2 ? 40 + y : 1 + seed + x * 7 + y * 31;
            picture.At(x, y) = static_cast<std::uint8_t>((x + 2 * y) % 11 > 7 ? 0 : colour);
        }
    }
    return picture;
}

inline Bytes SimpleBm(const Picture& picture) {
    return WriteBm(MakeBmImage(picture, kBmOpaque));
}

// The second picture is transparent and lower than the others.
inline Bytes MultipleBm(std::uint8_t frame_rate) {
    return WriteMultipleBm(
        {.header = {.transparent = kBmTransparent, .log_size_y = 3},
         .frame_rate = frame_rate,
         .images = {MakeBmImage(SamplePicture(32, 16), kBmOpaque), MakeBmImage(SamplePicture(8, 8, 1), kBmTransparent),
                    MakeBmImage(SamplePicture(16, 16, 2), kBmOpaque)}});
}

// Frame n is n + 2 pixels wide.
inline Bytes SampleAnim(int frame_count) {
    std::vector<Bytes> frames;
    for (int i = 0; i < frame_count; ++i) frames.push_back(WriteDelt({3, -4, SamplePicture(i + 2, 2, i)}));
    return WriteAnim(frames);
}

// A folder that holds the sample palette in both kinds.
class ResourceFolder : public testing::Test {
protected:
    Path Put(const Path& name, ByteView content) {
        CreateFolder((folder / name).parent_path());
        ReplaceFile(folder / name, content, Flush::kNo);
        return folder / name;
    }
    Path Put(const Path& name, std::string_view content) { return Put(name, AsBytes(content)); }
    Path PutBitmap(const Path& name, const Picture& picture) { return Put(name, WriteBmp(picture, colours)); }

    TemporaryFolder folder;
    const Palette colours = Widened(SamplePalette());
    const Path pal = Put("LEVEL.PAL", WritePal(SamplePalette()));
    const Path pltt = Put("menu.plt", WritePltt({.colors = colours}));
};

}  // namespace df::kelvor
