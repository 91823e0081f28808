/*
 * Ties each file extension to the kind of palette it needs, whether it can be converted, and the
 * function that draws it. KindOfFile finds the row, and the caller then goes through its render
 * pointer, which is null for .bmp. The lambdas bring renderers with differing parameters to one
 * signature.
 */
#include "kelvor/toolkit/viewer/file_kinds.h"

namespace df::kelvor {
namespace {

using Palettes = const DisplayPalettes&;
using enum PaletteKind;

constexpr FileKind kFileKinds[] = {
    {".3do", {}, false, [](const Path& file, Palettes, int&) { return Display3DO({file}); }},
    {".anm", kPltt, true,
     [](const Path& file, Palettes loaded, int& frame) { return DisplayDELT(file, loaded.PLTTPalette.colors, frame); }},
    {".bmp", {}, true, nullptr},
    {".bm", kPal, true, [](const Path& file, Palettes loaded, int&) { return DisplayBM({file}, loaded.PALPalette); }},
    {".cmp", kPal, false, [](const Path& file, Palettes loaded, int&) { return DisplayCMP(file, loaded.PALPalette); }},
    {".dlt", kPltt, true,
     [](const Path& file, Palettes loaded, int&) {
         // A .dlt holds no frames, so DisplayDELT gets the kSingleDelt mark in a local variable
         // and the caller's frame number stays as it was.
         int frame = kSingleDelt;
         return DisplayDELT(file, loaded.PLTTPalette.colors, frame);
     }},
    {".fme", kPal, true, [](const Path& file, Palettes loaded, int&) { return DisplayFME({file}, loaded.PALPalette); }},
    {".pal", kPal, true, [](const Path& file, Palettes loaded, int&) { return DisplayPAL(file, loaded.PALPalette); }},
    {".plt", kPltt, true,
     [](const Path& file, Palettes loaded, int&) { return DisplayPLTT(file, loaded.PLTTPalette); }},
    {".wax", kPal, false,
     [](const Path& file, Palettes loaded, int&) { return DisplayWAX({file}, loaded.PALPalette); }},
};

}  // namespace

// The result points into the static table, so it stays valid and must not be deleted.
const FileKind* KindOfFile(const Path& file) {
    for (const FileKind& kind : kFileKinds) {
        if (HasExtension(file, kind.extension)) return &kind;
    }
    return nullptr;
}

}  // namespace df::kelvor
