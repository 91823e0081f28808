/*
 * Loads PAL and PLTT files and keeps the pair of palettes that the pictures are drawn with. Both
 * loaders look for the file first and replace the stored palette only once it has been read in
 * full, so a missing or damaged file leaves the previous colours in use.
 */
#include "kelvor/toolkit/viewer/palettes.h"

#include "common/base/files.h"

namespace df::kelvor {
namespace {

template <typename Read>
auto ReadPalette(const Path& file, Read read) {
    try {
        return read(ReadFile(file));
    } catch (const DamagedData&) {
        // The user has to know that the fault is not in the picture.
        throw DamagedData(file.string() + " is damaged or incomplete");
    }
}

}  // namespace

// Only the extension is compared; the file is not opened.
void RequirePaletteKind(const Path& file, PaletteKind kind) {
    const bool pal = kind == PaletteKind::kPal;
    if (HasExtension(file, pal ? ".pal" : ".plt")) return;
    throw Error(pal ? "You must select a PAL palette !" : "You must select a PLTT palette !", "KELVOR Toolkit");
}

Palette ReadPalFile(const Path& file) {
    return ReadPalette(file, ReadPal);
}

Pltt ReadPlttFile(const Path& file) {
    return ReadPalette(file, ReadPltt);
}

// The index doubles as the grey level, so entry 128 becomes (128, 128, 128).
DisplayPalettes::DisplayPalettes() {
    for (const std::uint8_t shade : kIdentityRemap) PALPalette[shade] = {shade, shade, shade};
    PLTTPalette.colors = PALPalette;
}

// The contrast is worked into the stored colours, so a new setting shows only after the file is
// loaded again.
bool DisplayPalettes::LoadPALPalette(const Path& file, int contrast) {
    const std::optional<Path> found = FindFile(file);
    if (found) PALPalette = WithContrast(ReadPalFile(*found), contrast);
    return found.has_value();
}

bool DisplayPalettes::LoadPLTTPalette(const Path& file) {
    const std::optional<Path> found = FindFile(file);
    if (found) PLTTPalette = ReadPlttFile(*found);
    return found.has_value();
}

}  // namespace df::kelvor
