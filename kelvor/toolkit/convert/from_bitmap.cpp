/*
 * Converts a BMP into a BM, an FME or a DELT. Each public converter supplies only an encoder for
 * its format, and FromBitmap does the rest: it checks the input files, reads the bitmap, builds
 * the remap table and has Routine::Produce write the result. The palette options decide whether
 * pixels are remapped or keep their indexes.
 */
#include <bit>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/bmp.h"
#include "common/formats/delt.h"
#include "common/formats/fme.h"
#include "kelvor/toolkit/convert/converters.h"
#include "kelvor/toolkit/convert/routine.h"
#include "kelvor/toolkit/viewer/palettes.h"

namespace df::kelvor {
namespace {

using Encoder = std::function<Bytes(const Picture&, const RemapTable&)>;

// The usual kind of palette for the target; one whose usual kind is the PLTT takes a PAL too.
struct Target {
    // A reference, so a Target must not outlive the path it was made from. Here each one lives
    // just for the call to FromBitmap.
    const Path& file;
    PaletteKind palette_kind;
};

// The input files are looked up before Produce, while the bitmap is read and encoded inside it. An
// error at either stage therefore comes before the question about overwriting.
bool FromBitmap(const Routine& routine, const Path& bmp, const Target& target, const PaletteOptions& options,
                Prompter& prompter, const Encoder& encode) {
    const Path source = routine.Require(bmp, "BMP");
    Path palette;
    if (options.remap) {
        const bool needs_pal = target.palette_kind == PaletteKind::kPal;
        palette = routine.Require(options.file, needs_pal ? "PAL" : "PLTT");
        // A PAL target is strict about the palette's kind. For a PLTT target the check is left
        // out, and the extension decides further down how the file is read.
        if (needs_pal) RequirePaletteKind(palette, PaletteKind::kPal);
    }
    return routine.Produce(target.file, prompter, [&] {
        const Bmp bitmap = ReadBmp(ReadFile(source));
        if (bitmap.picture.Empty()) throw DamagedData();
        // This has to return before the palette is read, because without remapping its path was
        // left empty.
        if (!options.remap) return encode(bitmap.picture, kIdentityRemap);
        // Both sides of the remap table must be on the same scale, so PLTT colours and the
        // bitmap's own colours are narrowed to match those of a PAL.
        const Palette colours =
            HasExtension(palette, ".plt") ? Narrowed(ReadPlttFile(palette).colors) : ReadPalFile(palette);
        return encode(bitmap.picture, BuildRemapTable(Narrowed(bitmap.palette), colours, options.limits));
    });
}

Frame PlacedFrame(const Picture& picture, const FramePlacement& placement) {
    // By default a picture of 65 by 40 gets the insertion point -32, -40: the half width is
    // rounded down, and the full height lifts it above the object.
    const Offsets insertion = placement.insertion.value_or(Offsets{-(picture.Width() / 2), -picture.Height()});
    return {.insert_x = insertion.x, .insert_y = insertion.y, .flip = placement.mirror ? 1 : 0};
}

}  // namespace

bool BMP2BM(const Path& bmp, const Path& bm, const PaletteOptions& palette, bool transparent, Prompter& prompter) {
    constexpr int kTallestUsual = 1024;
    const Routine routine("BMP2BM");
    const auto encode = [&](const Picture& picture, const RemapTable& remap) {
        Bytes file = WriteBm(MakeBmImage(Remapped(picture, remap), transparent ? kBmTransparent : kBmOpaque));
        // Heights of 64 or 1024 pass quietly, while 96 and 2048 bring up the notice. It does not
        // stop the conversion, and as encoding runs inside Produce, it appears before the question
        // about overwriting.
        if (!std::has_single_bit(static_cast<unsigned>(picture.Height())) || picture.Height() > kTallestUsual) {
            prompter.Inform(routine.Caption(), "WARNING : Except for weapons BMP height should be a power of 2");
        }
        return file;
    };
    return FromBitmap(routine, bmp, {bm, PaletteKind::kPal}, palette, prompter, encode);
}

bool BMP2FMEUncompressed(const Path& bmp, const Path& fme, const PaletteOptions& palette,
                         const FramePlacement& placement, Prompter& prompter) {
    const auto encode = [&](const Picture& picture, const RemapTable& remap) {
        return WriteFme(PlacedFrame(picture, placement), EncodePlainCell(Remapped(picture, remap)));
    };
    return FromBitmap(Routine("BMP2FME (Uncompressed)"), bmp, {fme, PaletteKind::kPal}, palette, prompter, encode);
}

bool BMP2FMECompressed(const Path& bmp, const Path& fme, const PaletteOptions& palette, const FramePlacement& placement,
                       Prompter& prompter) {
    const auto encode = [&](const Picture& picture, const RemapTable& remap) {
        // The compressing encoder applies the remap table itself, so the picture goes in with its
        // original indexes. Calling Remapped here as well would translate pixels twice.
        return WriteFme(PlacedFrame(picture, placement), EncodeCompressedCell(picture, remap));
    };
    return FromBitmap(Routine("BMP2FME (Compressed)"), bmp, {fme, PaletteKind::kPal}, palette, prompter, encode);
}

bool BMP2DELT(const Path& bmp, const Path& delt, const PaletteOptions& palette, Offsets offsets, Prompter& prompter) {
    const auto encode = [&](const Picture& picture, const RemapTable& remap) {
        // The DELT holds 16-bit offsets, so callers must keep both values within -32768 to 32767.
        return WriteDelt({static_cast<std::int16_t>(offsets.x), static_cast<std::int16_t>(offsets.y), picture}, remap);
    };
    return FromBitmap(Routine("BMP2DELT"), bmp, {delt, PaletteKind::kPltt}, palette, prompter, encode);
}

}  // namespace df::kelvor
