#pragma once

#include <optional>
#include <string_view>

#include "kelvor/toolkit/viewer/palettes.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {

// What the toolkit can do with the files of one extension.
struct FileKind {
    std::string_view extension;
    std::optional<PaletteKind> palette;
    bool convertible;
    // Null for Windows bitmaps. Only an ANIM's renderer looks at the frame number.
    Rendering (*render)(const Path& file, const DisplayPalettes& palettes, int& frame);

    bool IsPalette() const { return extension == ".pal" || extension == ".plt"; }
};

// Null when the toolkit does not know the extension.
const FileKind* KindOfFile(const Path& file);

}  // namespace df::kelvor
