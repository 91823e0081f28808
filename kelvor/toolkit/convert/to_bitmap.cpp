/*
 * Converts BM, FME, DELT and single ANIM frames into BMPs. Each public function passes ToBitmap a
 * decoder that turns the file's bytes into a picture. ToBitmap checks the source and the palette,
 * then decodes and writes through Routine::Produce, so a decoder can refuse a file by throwing
 * before the output is touched.
 */
#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/bmp.h"
#include "common/formats/delt.h"
#include "common/formats/fme.h"
#include "kelvor/toolkit/convert/converters.h"
#include "kelvor/toolkit/convert/routine.h"
#include "kelvor/toolkit/viewer/palettes.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

struct Source {
    std::string_view kind;
    const Path& file;
    PaletteKind palette_kind;
    const Path& palette;
};

bool ToBitmap(const Source& source, const Path& bmp, Prompter& prompter,
              const std::function<Picture(ByteView)>& decode) {
    // The kind serves both as the label for a missing file and as the start of the routine's name,
    // "BM" giving "BM2BMP".
    const Routine routine(std::string(source.kind) + "2BMP");
    const bool is_pal = source.palette_kind == PaletteKind::kPal;
    const Path file = routine.Require(source.file, source.kind);
    const Path palette = routine.Require(source.palette, is_pal ? "PAL" : "PLTT");
    // The palette must be of exactly the expected kind, because the kind alone decides below which
    // reader is used.
    RequirePaletteKind(palette, source.palette_kind);
    return routine.Produce(bmp, prompter, [&] {
        // PAL colours are widened to the scale that the BMP needs; PLTT colours are passed on as
        // they are.
        return WriteBmp(decode(ReadFile(file)), is_pal ? Widened(ReadPalFile(palette)) : ReadPlttFile(palette).colors);
    });
}

}  // namespace

bool BM2BMP(const Path& bm, const Path& pal, const Path& bmp, Prompter& prompter) {
    return ToBitmap({"BM", bm, PaletteKind::kPal, pal}, bmp, prompter, [](ByteView file) {
        // The header is looked at first, so that these two cases get messages of their own. After
        // them the file holds a single image, which is the front one.
        const BmHeader header = ReadBmHeader(file);
        if (header.compressed != 0) throw Error("BM is compressed, not supported yet !");
        if (header.IsMultiple()) throw Error("BM is multiple, use BM Lab !");
        return ReadBm(file).images.front().picture;
    });
}

bool FME2BMP(const Path& fme, const Path& pal, const Path& bmp, Prompter& prompter) {
    return ToBitmap({"FME", fme, PaletteKind::kPal, pal}, bmp, prompter, [](ByteView file) {
        const auto [frame, cell] = ReadFme(file);
        if (cell.overrun) throw DamagedData();
        // A BMP has no flip flag, so the mirroring goes into the pixels. Any value but 0 counts as
        // flipped here.
        return frame.flip != 0 ? Mirrored(cell.picture) : cell.picture;
    });
}

bool ANIMDELT2BMP(const Path& source, const Path& pltt, const Path& bmp, int frame, Prompter& prompter) {
    return ToBitmap({"ANIM/DELT", source, PaletteKind::kPltt, pltt}, bmp, prompter, [frame](ByteView file) {
        // The caller's frame number decides how the file is parsed; its content is not examined
        // for that. Frames count from 0, so the last one of five is 4.
        if (frame == kSingleDelt) return ReadDelt(file).picture;
        const std::vector<ByteView> frames = ReadAnim(file);
        if (!HasIndex(frames, frame)) throw Error("Invalid Frame Number", Routine("ANIM2BMP").Caption());
        return ReadDelt(frames[frame]).picture;
    });
}

}  // namespace df::kelvor
