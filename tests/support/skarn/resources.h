#pragma once

#include <map>
#include <string>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/gob.h"
#include "common/formats/palette.h"
#include "common/formats/wax.h"
#include "skarn/document/app_state.h"
#include "skarn/document/project.h"

// Small resources whose pixels tell which of them is on view.
namespace df::skarn {

// Colour 0 is not black, so that it shows when it is drawn.
enum TestColor : std::uint8_t { kMagenta, kRed, kGreen, kBlue, kYellow, kCyan, kWhite };

// The colours from 7 on are blues that differ from each other.
inline Palette TestPalette() {
    Palette palette = {{{63, 0, 63}, {63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {63, 63, 0}, {0, 63, 63}, {63, 63, 63}}};
    for (std::uint8_t i = 7; i != 0; ++i) palette[i] = {std::uint8_t(i / 16), std::uint8_t(i % 16), 40};
    return palette;
}

// As 0xAARRGGBB.
inline unsigned OnScreen(int color) {
    const Rgb rgb = Widened(TestPalette())[color];
    return 0xFF000000U | rgb.red << 16 | rgb.green << 8 | rgb.blue;
}

// Red and green in the upper half, blue and the last colour in the lower.
inline Picture Quarters(int width, int height, TestColor bottom_right = kYellow) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = 2 * x < width;
            picture.At(x, y) = 2 * y < height ? (left ? kRed : kGreen) : (left ? kBlue : bottom_right);
        }
    }
    return picture;
}

inline Bytes BmOf(const Picture& picture) {
    return df::WriteBm(MakeBmImage(picture, kBmOpaque));
}

inline Bytes FmeOf(const Picture& picture) {
    return df::WriteFme({}, EncodeCompressedCell(picture));
}

// Each action has 8 sequences over its 32 views, and each sequence that many frames.
inline Bytes WaxOf(int actions, int frames, const std::function<Picture(int action, int side, int frame)>& picture) {
    WaxPlan plan;
    for (int action = 0; action < actions; ++action) {
        plan.actions.push_back({.frame_rate = 50});
        for (int view = 0; view < kWaxSlots; ++view) plan.actions.back().sequences[view] = 8 * action + view / 4;
        for (int side = 0; side < 8; ++side) {
            WaxPlan::Slots& sequence = plan.sequences.emplace_back();
            for (int frame = 0; frame < frames; ++frame) {
                sequence[frame] = static_cast<int>(plan.frames.size());
                plan.frames.push_back({.cell = *sequence[frame]});
                plan.cells.push_back(EncodeCompressedCell(picture(action, side, frame)));
            }
        }
    }
    return df::WriteWax(plan);
}

// A square of side 2 that stands upright around the origin: green, or with the texture if one is named.
inline Bytes SquareModel(const std::string& texture = {}) {
    return ToBytes("3DO 1.2\nOBJECTS 1\nTEXTURES 1\nTEXTURE: " + texture + "\nOBJECT \"square\"\nTEXTURE 0\n" +
                   "VERTICES 4\n0: -1 -1 0\n1: 1 -1 0\n2: 1 1 0\n3: -1 1 0\nQUADS 1\n0: 0 1 2 3 2 FLAT\n"
                   "TEXTURE VERTICES 4\n0: 0 0\n1: 1 0\n2: 1 1\n3: 0 1\nTEXTURE QUADS 1\n0: 0 1 2 3\n");
}

// The game's folders, empty until GOBs are put there.
class TestGame {
public:
    explicit TestGame(Settings& settings) { settings.m_strDFPath = settings.m_strInstall = folder_.Location(); }

    void PutGob(const Path& name, const std::map<std::string, Bytes>& entries) const {
        std::vector<GobItem> items;
        for (const auto& [entry_name, data] : entries) items.push_back({entry_name, data});
        ReplaceFile(folder_ / name, WriteGob(items), Flush::kNo);
    }

private:
    TemporaryFolder folder_;
};

}  // namespace df::skarn
