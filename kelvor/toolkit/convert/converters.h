#pragma once

#include <cstdint>
#include <optional>

#include "common/base/paths.h"
#include "common/base/prompter.h"
#include "common/formats/palette.h"

// Each converter returns whether it wrote its output, which it does not when the user keeps an existing file.
// Any other obstacle is thrown, and leaves the output as it was.
namespace df::kelvor {

bool PAL2PLTT(const Path& pal, const Path& pltt, Prompter& prompter);
bool PLTT2PAL(const Path& pltt, const Path& pal, Prompter& prompter);

bool BM2BMP(const Path& bm, const Path& pal, const Path& bmp, Prompter& prompter);
bool FME2BMP(const Path& fme, const Path& pal, const Path& bmp, Prompter& prompter);
// The frame is kSingleDelt for a DELT file.
bool ANIMDELT2BMP(const Path& source, const Path& pltt, const Path& bmp, int frame, Prompter& prompter);

// How a bitmap's colours are brought into the game's palette.
struct PaletteOptions {
    Path file;
    bool remap = true;  // otherwise the indexes stay, and no file is needed
    RemapOptions limits;
};

// A DELT's offsets, or the insertion point of an FME.
struct Offsets {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Offsets&) const = default;
};

struct FramePlacement {
    std::optional<Offsets> insertion;  // none stands the picture centred above the object
    bool mirror = false;               // sets the flag; the pixels stay as they are
};

bool BMP2BM(const Path& bmp, const Path& bm, const PaletteOptions& palette, bool transparent, Prompter& prompter);
bool BMP2FMEUncompressed(const Path& bmp, const Path& fme, const PaletteOptions& palette,
                         const FramePlacement& placement, Prompter& prompter);
bool BMP2FMECompressed(const Path& bmp, const Path& fme, const PaletteOptions& palette, const FramePlacement& placement,
                       Prompter& prompter);
// The palette may be of either kind.
bool BMP2DELT(const Path& bmp, const Path& delt, const PaletteOptions& palette, Offsets offsets, Prompter& prompter);

}  // namespace df::kelvor
