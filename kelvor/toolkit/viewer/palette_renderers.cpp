/*
 * Draws palettes and colormaps as grids of framed squares, with a few lines about the file beside
 * them. PAL and PLTT share DisplayRange and take their colours from the palette passed in, using
 * the file only for its name. DisplayCMP reads its file and looks each entry up in the palette.
 * Readout turns a pixel back into an entry with the same cell sizes, so a change to either layout
 * has to be made there too.
 */
#include <algorithm>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

// A framed square, one pixel smaller than its place in the grid.
void DrawCell(RgbCanvas& canvas, int column, int row, int pitch, Rgb colour) {
    // With a pitch of 10, the grey square covers pixels 0 to 8 and the colour 1 to 7, which leaves
    // a one-pixel frame and a one-pixel gap.
    constexpr Rgb kGrey{128, 128, 128};
    canvas.FillSquare({column * pitch, row * pitch}, pitch - 1, kGrey);
    canvas.FillSquare({column * pitch + 1, row * pitch + 1}, pitch - 3, colour);
}

Rendering DisplayRange(const Path& file, std::string_view type, const Pltt& range) {
    constexpr int kColumns = 16;
    RgbCanvas canvas(kColumns * kPaletteCell, kColumns * kPaletteCell);
    // Each colour keeps the place of its own index, even if the range starts late: 37 goes to
    // column 5 of row 2. If last is below first, nothing is drawn and the count is 0.
    for (int i = range.first; i <= range.last; ++i) {
        DrawCell(canvas, i % kColumns, i / kColumns, kPaletteCell, range.colors[i]);
    }
    const int count = std::max(range.last - range.first + 1, 0);
    return {std::move(canvas),
            {file.string(), " ", InfoLine("Type", type), InfoLine("Colors", count), InfoLine(" From", range.first),
             InfoLine(" To", range.last), InfoLine("Data Size", 3 * count)}};
}

}  // namespace

Rendering DisplayCMP(const Path& file, const Palette& palette) {
    const Bytes content = ReadFile(ResolveNoCase(file));
    const ColorMap tables = ReadCmp(content);
    RgbCanvas canvas(CountOf(tables) * kColorMapCell, CountOf(palette) * kColorMapCell);
    for (int column = 0; column < CountOf(tables); ++column) {
        // The columns run from the last table to the first, and Readout counts the light level
        // down from 31 to match.
        const RemapTable& table = tables[tables.size() - 1 - column];
        for (int row = 0; row < CountOf(table); ++row)
            DrawCell(canvas, column, row, kColorMapCell, palette[table[row]]);
    }
    return {std::move(canvas),
            {file.string(), " ", InfoLine("Type", "CMP Colormap"), " ", InfoLine("Data Size", std::ssize(content))}};
}

Rendering DisplayPAL(const Path& file, const Palette& palette) {
    return DisplayRange(file, "PAL Palette", {.colors = palette});
}

Rendering DisplayPLTT(const Path& file, const Pltt& pltt) {
    return DisplayRange(file, "PLTT Palette", pltt);
}

}  // namespace df::kelvor
