#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"
#include "kelvor/toolkit/viewer/resource_name.h"
#include "kelvor/toolkit/viewer/rgb_canvas.h"

// Each renderer turns one resource into a picture and its information lines, and throws when it cannot be read.
// The palettes have 8 bits a component.
namespace df::kelvor {

struct Rendering {
    // A text for the window to write, in the colour of the outlines.
    struct Label {
        Point corner;
        std::string_view text;
    };

    RgbCanvas canvas;
    Lines info;
    std::vector<Label> labels;
};

inline constexpr Rgb kOutlineColour{0, 255, 0};
inline constexpr int kPaletteCell = 20;
inline constexpr int kColorMapCell = 12;

// The frame number that stands for a DELT file.
inline constexpr int kSingleDelt = -1;

// A compressed BM gives neither picture nor lines.
Rendering DisplayBM(const ResourceName& name, const Palette& palette);
Rendering DisplayFME(const ResourceName& name, const Palette& palette);
Rendering DisplayWAX(const ResourceName& name, const Palette& palette);
// A frame number beyond the ANIM's last becomes that of the last.
Rendering DisplayDELT(const Path& file, const Palette& palette, int& frame);

Rendering DisplayCMP(const Path& file, const Palette& palette);
Rendering DisplayPAL(const Path& file, const Palette& palette);
Rendering DisplayPLTT(const Path& file, const Pltt& pltt);

// An entry that the GOB does not hold gives neither picture nor lines.
Rendering Display3DO(const ResourceName& name);

// The window decodes Windows bitmaps itself, because it shows those of any depth.
Lines BmpInfo(const Path& file, int width, int height);

// "Size X      : 64"
std::string InfoLine(std::string_view label, std::string_view value);
std::string InfoLine(std::string_view label, std::int64_t value);

}  // namespace df::kelvor
