#pragma once

#include "common/base/paths.h"
#include "common/formats/palette.h"

namespace df::kelvor {

enum class PaletteKind { kPal, kPltt };

// The two kinds are told by their extensions. Throws "You must select a PAL palette !" or its twin.
void RequirePaletteKind(const Path& file, PaletteKind kind);

// The components as the files store them.
Palette ReadPalFile(const Path& file);
Pltt ReadPlttFile(const Path& file);

// The palettes last loaded for the screen; shades of grey until then.
struct DisplayPalettes {
    DisplayPalettes();

    // False, with nothing changed, when there is no such file.
    bool LoadPALPalette(const Path& file, int contrast);
    bool LoadPLTTPalette(const Path& file);

    Palette PALPalette;
    Pltt PLTTPalette;
};

}  // namespace df::kelvor
