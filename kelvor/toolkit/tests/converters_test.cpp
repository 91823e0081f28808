/*
 * Runs the picture and palette conversions and the header patches on files in a temporary folder
 * and checks what they write. Results go to a shared output path and are read back, so within a
 * test a later step meets the file an earlier one left there. Questions and notices reach a
 * scripted prompter, which records their texts and hands out the answers prepared for it. Refused,
 * declined and interrupted commands are judged by what is at the output path afterwards.
 */
#include "kelvor/toolkit/convert/converters.h"

#include "kelvor/toolkit/convert/header_patches.h"
#include "kelvor/toolkit/tests/samples.h"
#include "kelvor/toolkit/viewer/renderers.h"
#include "tests/support/hostile_system.h"
#include "tests/support/process.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Converters : public ResourceFolder {
protected:
    // A width of 301 is no multiple of 4, so a bitmap row is padded with 3 bytes to 304. The
    // picture must stand before bmp, which is written from it during construction.
    const Picture picture = SamplePicture(301, 256);
    const Path bmp = PutBitmap("in.bmp", picture);
    const Path out = folder / "out";
    ScriptedPrompter prompter;
};

TEST_F(Converters, ThereAndBackKeepsEveryPixelAndColour) {
    // Whole files are compared, so the palette and the row padding have to come back too, not just
    // the pixels.
    const auto came_back = [&] { return ReadFile(folder / "back.bmp") == ReadFile(bmp); };
    const Path back = folder / "back.bmp";
    EXPECT_TRUE(BMP2BM(bmp, out, {pal}, true, prompter) && BM2BMP(out, pal, back, prompter) && came_back());
    EXPECT_EQ(ReadBmHeader(ReadFile(out)).transparent, kBmTransparent);
    for (const auto convert : {BMP2FMEUncompressed, BMP2FMECompressed}) {
        EXPECT_TRUE(convert(bmp, out, {pal}, {}, prompter) && FME2BMP(out, pal, back, prompter) && came_back());
        // Without offsets given, the inserts follow from the size: half of 301 cut to 150, and the
        // height of 256, both negated.
        EXPECT_EQ(FMEGetInserts(out), (Offsets{-150, -256}));
        EXPECT_EQ(ReadFme(ReadFile(out)).cell.compressed, convert == BMP2FMECompressed);
    }
    // A DELT is made from a palette of either kind, but turning it back takes the PLTT.
    for (const Path& palette : {pal, pltt}) {
        EXPECT_TRUE(BMP2DELT(bmp, out, {palette}, {5, -6}, prompter) &&
                    ANIMDELT2BMP(out, pltt, back, kSingleDelt, prompter) && came_back());
        EXPECT_EQ(DELTGetOffsets(out), (Offsets{5, -6}));
    }
}

TEST_F(Converters, ImageMagickSeesThePicture) {
    ASSERT_TRUE(BM2BMP(Put("A.BM", SimpleBm(picture)), pal, folder / "A.bmp", prompter));
    // The command runs inside the folder, so the bare names resolve there. An .rgb file is raw
    // data, three bytes to a pixel and no header, which lets it be compared with a plain list of
    // colours.
    ASSERT_EQ(RunProcess({"convert", "A.bmp", "-depth", "8", "A.rgb"}, folder.Location()).status, 0);
    Bytes expected;
    for (const std::uint8_t index : picture.Pixels()) {
        expected.insert(expected.end(), {colours[index].red, colours[index].green, colours[index].blue});
    }
    EXPECT_TRUE(ReadFile(folder / "A.rgb") == expected);
}

TEST_F(Converters, RemapAfterTransparencyIsDecidedAndOnlyFlagAMirror) {
    Palette shifted = SamplePalette();
    // Rotating by one moves colour n to index n - 1, so 9 is found at 8, 50 at 49, and colour 0 at
    // 255.
    std::ranges::rotate(shifted, shifted.begin() + 1);
    Picture three(3, 1);
    three.At(1, 0) = 9;
    three.At(2, 0) = 50;
    const Path source = PutBitmap("three.bmp", three);
    const PaletteOptions options{Put("SHIFTED.PAL", WritePal(shifted))};

    BMP2BM(source, out, options, false, prompter);
    EXPECT_THAT(ToBytes(ReadBm(ReadFile(out)).images[0].picture.Pixels()), ElementsAre(255, 8, 49));
    // The BM was written without transparency, so pixel 0 was remapped like the others, to 255. In
    // the FME index 0 means a gap and has to stay 0.
    BMP2FMECompressed(source, out, options, {Offsets{7, 8}, true}, prompter);
    const Fme fme = ReadFme(ReadFile(out));
    // The mirror flag leaves the stored pixels in their order; FME2BMP applies it, so the bitmap
    // reads 49, 8, 0.
    EXPECT_THAT(ToBytes(fme.cell.picture.Pixels()), ElementsAre(0, 8, 49));
    EXPECT_EQ(std::tuple(fme.frame.insert_x, fme.frame.insert_y, fme.frame.flip), std::tuple(7, 8, 1));
    FME2BMP(out, pal, bmp, prompter);
    EXPECT_THAT(ToBytes(ReadBmp(ReadFile(bmp)).picture.Pixels()), ElementsAre(49, 8, 0));
}

TEST_F(Converters, PalettesChangeTheirKind) {
    EXPECT_TRUE(PAL2PLTT(pal, out, prompter));
    EXPECT_EQ(ReadFile(out), ReadFile(pltt));
    EXPECT_TRUE(PLTT2PAL(pltt, out, prompter));
    EXPECT_EQ(ReadFile(out), ReadFile(pal));
}

TEST_F(Converters, RefusalsWriteNothing) {
    const Path bm = Put("A.BM", SimpleBm(picture));
    const Path anim = Put("A.ANM", SampleAnim(3));
    const auto changed = [&](const Path& file, int at, std::uint8_t value) {
        Bytes content = ReadFile(file);
        content[at] = value;
        return Put("changed", content);
    };
    // Pairs the start of the expected message with the command that should fail. In a bitmap
    // header byte 28 holds the bits per pixel and byte 30 the compression. The ANIM has frames 0
    // to 2, which makes 3 the first number refused.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"Non existent BM in BM2BMP !", [&] { BM2BMP(folder / "none", pal, out, prompter); }},
        {"Non existent PLTT in ANIM/DELT2BMP !", [&] { ANIMDELT2BMP(anim, {}, out, 0, prompter); }},
        {"Non existent PAL in BMP2FME (Compressed) !", [&] { BMP2FMECompressed(bmp, out, {}, {}, prompter); }},
        {"You must select a PAL palette !", [&] { BM2BMP(bm, pltt, out, prompter); }},
        {"You must select a PAL palette !", [&] { BMP2BM(bmp, out, {pltt}, false, prompter); }},
        {"You must select a PLTT palette !", [&] { ANIMDELT2BMP(anim, pal, out, 0, prompter); }},
        {"Invalid Frame Number", [&] { ANIMDELT2BMP(anim, pltt, out, 3, prompter); }},
        {"BM is multiple", [&] { BM2BMP(Put("B.BM", MultipleBm(0)), pal, out, prompter); }},
        {"BM is compressed", [&] { BM2BMP(changed(bm, 14, 1), pal, out, prompter); }},
        {"The file is damaged", [&] { BM2BMP(changed(bm, 5, 0x70), pal, out, prompter); }},
        {"Not a 256 colors BMP", [&] { BMP2DELT(changed(bmp, 28, 24), out, {pal}, {}, prompter); }},
        {"BMP must not be compressed", [&] { BMP2DELT(changed(bmp, 30, 1), out, {pal}, {}, prompter); }},
        {"A BM file cannot hold", [&] { BMP2BM(PutBitmap("thin.bmp", Picture(1, 2)), out, {pal}, false, prompter); }},
        {(folder / "S.PAL").string() + " is damaged", [&] { PAL2PLTT(Put("S.PAL", "short"), out, prompter); }},
    };
    for (const auto& [message, convert] : cases) {
        EXPECT_THAT(ErrorOf(convert), StartsWith(message));
        EXPECT_FALSE(FindFile(out)) << message;
    }
}

TEST_F(Converters, AnExistingFileOutlivesANoAndAFullDisk) {
    // The existing file is spelled OUT while the command is given out; the question has to name
    // the file as found on disk.
    const Path old = Put("OUT", "old");
    prompter.answers = {Answer::kNo};
    EXPECT_FALSE(BMP2BM(PutBitmap("odd.bmp", Picture(2, 100)), out, {.remap = false}, false, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre(StartsWith("WARNING : Except for weapons"), "Overwrite " + old.string()));
    EXPECT_EQ(prompter.captions.back(), "KELVOR Toolkit - BMP2BM");
    {
        // The one prepared answer is spent by now, and the command gets past the overwrite
        // question to fail while writing. The block lifts the limit before the old file is read
        // back.
        const FullDisk full(10);
        EXPECT_THROW(PAL2PLTT(pal, out, prompter), Error);
    }
    EXPECT_EQ(ReadTextFile(old), "old");
}

TEST_F(Converters, HeaderPatchesChangeOnlyTheirFields) {
    const std::string blank(40, '.');
    // Starts from fresh dots at each call, so patches do not add up and an untouched byte is seen
    // as a dot.
    const auto patched = [&](const std::function<void()>& patch) {
        Put("out", blank);
        patch();
        return ReadTextFile(out);
    };
    const auto with = [&](int at, std::string_view bytes) {
        return std::string(blank).replace(at, bytes.size(), bytes);
    };
    using namespace std::string_view_literals;
    EXPECT_EQ(patched([&] { BMSetTransparent(out, kBmTransparent); }), with(12, ">"));
    // Offsets are 16-bit and little-endian: -3 is 0xFFFD, stored as FD FF. The sv suffix keeps the
    // zero bytes, at which a plain literal would end.
    EXPECT_EQ(patched([&] { DELTSetOffsets(out, {-3, 2}); }), with(0, "\xFD\xFF\2\0"sv));
    EXPECT_EQ(patched([&] { FMESetInserts(out, {-1, 65536}); }), with(0, "\xFF\xFF\xFF\xFF\0\0\1\0"sv));
    EXPECT_EQ(patched([&] { FMESetFlip(out, false, prompter); }), blank);
    EXPECT_EQ(patched([&] { FMESetFlip(out, true, prompter); }), with(8, "\1\0\0\0"sv));
    FMESetFlip(out, true, prompter);
    EXPECT_THAT(prompter.texts, ElementsAre("FME is not Flipped", "FME is already Flipped"));

    EXPECT_THROW(BMSetTransparent(Put("out", blank.substr(0, 31)), kBmWeapon), DamagedData);
    EXPECT_EQ(ErrorOf([&] { DELTGetOffsets(folder / "none"); }), "Non existent DELT in DELTGetOffsets !");
}

}  // namespace
}  // namespace df::kelvor
