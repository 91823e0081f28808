/*
 * Checks the picture formats mostly against bytes written out by hand, so that reader and writer
 * cannot share a mistake unnoticed. Layout builds such files from 16-bit fields and single bytes;
 * a 32-bit field therefore shows as two numbers, the low half first. The bitmap test compares with
 * an external program, and the last test feeds damaged files to the readers.
 */
#include <gmock/gmock.h>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/bmp.h"
#include "common/formats/delt.h"
#include "common/formats/wad.h"
#include "common/formats/wax.h"
#include "tests/support/expectations.h"
#include "tests/support/process.h"
#include "tests/support/wads.h"

namespace df {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The height follows from the number of pixels, which should be a multiple of the width.
Picture FromRows(int width, const Bytes& pixels) {
    Picture picture(width, std::ssize(pixels) / width);
    std::ranges::copy(pixels, picture.Pixels().begin());
    return picture;
}

// 16-bit fields, then single bytes.
Bytes Layout(std::initializer_list<int> words, const Bytes& tail = {}) {
    ByteWriter out;
    WriteWords(out, words);
    out.Append(tail);
    return out.Take();
}

// Three rows of two. Its columns from the bottom up are 0 0 5 and 7 7 7: one starts with a gap,
// the other is solid.
const Picture kSmall = FromRows(2, {5, 7, 0, 7, 0, 7});

TEST(Bm, StoresColumnsFromTheBottomUp) {
    const Bytes file = WriteBm(MakeBmImage(FromRows(3, {1, 2, 3, 4, 5, 6}), kBmTransparent));
    EXPECT_EQ(file, Layout({0x4D42, 0x1E20, 3, 2, 3, 2, 0x013E, 0, 6, 0, 0, 0, 0, 0, 0, 0}, {4, 1, 5, 2, 6, 3}));
    EXPECT_EQ(ReadBm(file).images.at(0).picture, FromRows(3, {1, 2, 3, 4, 5, 6}));
    // 100 is no power of two, and the field is then expected to be 0.
    EXPECT_EQ(MakeBmImage(Picture(2, 100), kBmOpaque).header.log_size_y, 0);
}

TEST(Bm, OnePixelIsSimpleAndOneColumnIsRefused) {
    EXPECT_EQ(ReadBm(WriteBm(MakeBmImage(Picture(1, 1, 9), kBmOpaque))).images.at(0).picture, Picture(1, 1, 9));
    EXPECT_THROW(WriteBm(MakeBmImage(Picture(1, 2), kBmOpaque)), Error);
    EXPECT_THROW(MakeBmImage(Picture(32768, 1), kBmOpaque), Error);
}

TEST(Bm, ReadsSeveralPicturesUnderEitherSubHeader) {
    Bm bm{.frame_rate = 8};
    for (const int color : {1, 2, 3}) bm.images.push_back(MakeBmImage(Picture(32, 32, color), kBmWeapon));
    for (const auto& [layout, transparent_at] :
         {std::pair(SubHeaderLayout::kGame, 24), {SubHeaderLayout::kHeaderWithoutMagic, 8}}) {
        const Bytes file = WriteMultipleBm(bm, layout);
        EXPECT_THAT(ByteView(file).subspan(4, 8), ElementsAreArray(Layout({1, 3170, -2, 3})));
        // The offsets count from the table at byte 34. The table takes 3 * 4 = 12 bytes and each
        // picture 28 + 32 * 32 = 1052, which gives 12, 1064 and 2116. The size 3170 above covers
        // all that follows the first 32 bytes: 2 + 12 + 3 * 1052.
        EXPECT_THAT(ByteView(file).subspan(32, 14), ElementsAreArray(Layout({0x0208, 12, 0, 1064, 0, 2116, 0})));
        EXPECT_EQ(file[34 + 12 + transparent_at], kBmWeapon);
        EXPECT_EQ(ReadBm(file).images.at(2).picture, Picture(32, 32, 3));
    }
}

TEST(Bm, FollowsTheOffsetTable) {
    Bytes file = WriteMultipleBm({.images = {MakeBmImage(kSmall, kBmOpaque), MakeBmImage(Picture(1, 1), kBmWeapon)}});
    // Both offsets are below 256, so exchanging their low bytes exchanges the offsets. The
    // pictures must then come in the order of the table, not in that of the data.
    std::swap(file[34], file[38]);
    const Bm bm = ReadBm(file);
    EXPECT_EQ(bm.images.at(0).header.transparent, kBmWeapon);
    EXPECT_EQ(bm.images.at(1).picture, kSmall);
}

TEST(Bm, ReadsBothCompressions) {
    const auto read = [](int kind, int size, int second_column, Bytes runs) {
        // The column table follows the runs: two 32-bit offsets, 0 and the start of the second
        // column.
        for (const int offset : {0, 0, 0, 0, second_column, 0, 0, 0}) runs.push_back(offset);
        return ReadBm(Layout({0, 0, 2, 3, 2, 3, 0, kind, size, 0, 0, 0, 0, 0, 0, 0}, runs)).images.at(0).picture;
    };
    // The first kind repeats a stored value, so 0x82 0 gives two zeros and 0x83 7 three sevens. In
    // the second, 0x82 skips two pixels and takes no value byte, which puts the second column at 3
    // instead of 4.
    EXPECT_EQ(read(1, 6, 4, {0x82, 0, 1, 5, 0x83, 7}), kSmall);
    EXPECT_EQ(read(2, 7, 3, {0x82, 1, 5, 3, 7, 7, 7}), kSmall);
}

// The two zeros stay a gap, 0x82, although 0 now maps to 1. The 5 is stored as a literal 0 and
// must not turn into a gap.
TEST(Cell, DecidesWhatIsTransparentBeforeTheRemap) {
    RemapTable remap = kIdentityRemap;
    remap[0] = 1;
    remap[5] = 0;
    EXPECT_EQ(EncodeCompressedCell(kSmall, remap),
              Layout({2, 0, 3, 0, 1, 0, 39, 0, 0, 0, 0, 0, 32, 0, 35, 0}, {0x82, 1, 0, 3, 7, 7, 7}));
}

TEST(Cell, CutsLongRunsIntoPieces) {
    const Bytes empty = EncodeCompressedCell(Picture(1, 300));
    // A gap is at most 127 long: 127 + 127 + 46 = 300. The runs start at 28, behind the header and
    // one offset.
    EXPECT_THAT(ByteView(empty).subspan(28), ElementsAre(0xFF, 0xFF, 0xAE));
    const Picture solid(2, 300, 9);
    EXPECT_EQ(ReadFme(WriteFme({}, EncodeCompressedCell(solid))).cell.picture, solid);
}

TEST(Cell, AColumnEndsAtItsTopOrAtTheNextColumn) {
    // Column 0 owns two bytes, so it sets its bottom pixel to 4 and leaves the top at 0. Column 1
    // announces three pixels for a height of 2: 6 and 7 are kept and 8 is cut.
    const Cell cell = ReadCell(Layout({2, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 32, 0, 34, 0}, {1, 4, 3, 6, 7, 8}), 0);
    EXPECT_EQ(cell.picture, FromRows(2, {0, 7, 4, 6}));
    EXPECT_TRUE(cell.overrun);
}

TEST(Cell, Control128IsReadAsTheCallerSays) {
    // As an empty run, 128 is passed over and the literal run 1 9 sets the pixel. As a literal
    // run, its first pixel is the byte 1.
    const Bytes cell = Layout({1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 28, 0}, {128, 1, 9});
    EXPECT_EQ(ReadCell(cell, 0, Control128::kEmptyRun).picture.At(0, 0), 9);
    EXPECT_EQ(ReadCell(cell, 0, Control128::kLiteralRun).picture.At(0, 0), 1);
}

// The sequence names frame 1 before frame 0, and the cells differ in length and kind, so mixed-up
// indexes or offsets show in the results.
WaxPlan SmallWax() {
    WaxPlan plan{.actions = {{.frame_rate = 6}},
                 .sequences = {{1, 0}},
                 .frames = {{.cell = 0}, {.insert_x = -1, .insert_y = -3, .flip = 1, .cell = 1}},
                 .cells = {EncodePlainCell(Picture(1, 2)), EncodeCompressedCell(kSmall)}};
    plan.actions[0].sequences.fill(0);
    return plan;
}

TEST(Wax, LaysItsRecordsOutInOrder) {
    const Bytes file = WriteWax(SmallWax());
    EXPECT_THAT(ReadWaxHeader(file), testing::FieldsAre(0x11000, 1, 2, 2, WaxOffsets{160}));
    EXPECT_THAT(ReadWaxAction(file, 160), testing::FieldsAre(65536, 65536, 6, testing::Each(316)));
    // The two frames start at 460 and 492, 32 bytes apart, and the sequence lists them in its own
    // order. The cells follow at 524; the plain one takes 24 + 2 bytes, so the second lies at 550.
    EXPECT_EQ(ReadWaxSequence(file, 316), (WaxOffsets{492, 460}));
    EXPECT_THAT(ReadFirstWaxFrame(file), testing::FieldsAre(-1, -3, 1, 550));
    EXPECT_EQ(ReadCell(file, 550).picture, kSmall);
}

TEST(Wax, RefusesARecordThatNamesAMissingOne) {
    WaxPlan plan = SmallWax();
    // The plan has cells 0 and 1, so 2 is the first index beyond them.
    plan.frames[0].cell = 2;
    EXPECT_EQ(ErrorOf([&] { WriteWax(plan); }), "The sprite has no cell 2");
}

TEST(Delt, CompressesALineOnlyWhenThatIsShorter) {
    const Delt delt{-3, 4, FromRows(6, {0, 7, 7, 7, 9, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, 9})};
    const Bytes file = WriteDelt(delt);
    // A line's first field is twice its length, plus 1 if compressed. The first row's 7 7 7 9
    // takes four bytes either way and stays plain: 8. The empty row is left out. The last row
    // shrinks from six bytes to four: 13, then 11 7 for five sevens and 2 9 for one nine.
    EXPECT_EQ(file, Layout({-3, 4, 5, 2, 8, 1, 0, 0x0707, 0x0907, 13, 0, 2}, {11, 7, 2, 9, 0, 0}));
    EXPECT_THAT(ReadDelt(file), testing::FieldsAre(-3, 4, delt.picture));
    // One line holds at most 127 pixels here, so 200 become two: 255 = 2 * 127 + 1 at 0 and 147 =
    // 2 * 73 + 1 at 127.
    EXPECT_EQ(WriteDelt({.picture = Picture(200, 1, 1)}),
              Layout({0, 0, 199, 0, 255, 0, 0, 0x01FF, 147, 127, 0, 0x0193, 0}));
}

TEST(Delt, LeavesOutWhatLiesBesideThePicture) {
    // The first line starts at -1 with the pixels 1 2 3 4, of which 2 and 3 fall into the width of
    // 2. The second lies at row 1 of a picture one row high.
    const Bytes file = Layout({0, 0, 1, 0, 8, -1, 0, 0x0201, 0x0403, 4, 0, 1, 0x0909, 0});
    EXPECT_EQ(ReadDelt(file).picture, FromRows(2, {2, 3}));
}

TEST(Anim, IsItsFramesWithTheirSizes) {
    const Bytes file = WriteAnim(std::vector<Bytes>{{1, 2}, {3}});
    // A 16-bit count, then each frame behind its 32-bit size. The second size starts right after
    // the first frame's bytes.
    EXPECT_EQ(file, Layout({2, 2, 0, 0x0201, 1, 0}, {3}));
    EXPECT_THAT(ReadAnim(file), ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
}

TEST(Bmp, AgreesWithImageMagickBothWays) {
    Palette palette{};
    Picture picture(19, 2);
    std::string colors;
    // Each of the 38 pixels gets a colour of its own, so a misplaced pixel or palette entry
    // changes the output.
    for (std::uint8_t i = 0; i < picture.Pixels().size(); ++i) {
        picture.Pixels()[i] = i;
        palette[i] = {i, static_cast<std::uint8_t>(3 * i), 100};
        Append(colors, static_cast<char>(i), static_cast<char>(3 * i), static_cast<char>(100));
    }
    const TemporaryFolder folder;
    for (const BmpCounts counts : {BmpCounts::kStated, BmpCounts::kZero}) {
        ReplaceFile(folder / "ours.bmp", WriteBmp(picture, palette, counts));
        // The headers and the palette take 14 + 40 + 1024 = 1078 bytes, and each row of 19 is
        // padded to 20.
        EXPECT_EQ(DataFileSize(folder / "ours.bmp"), 1078 + 2 * 20);
        EXPECT_EQ(RunProcess({"convert", folder / "ours.bmp", "-depth", "8", "rgb:-"}).output, colors);
    }
    for (const std::string kind : {"BMP2:", "BMP3:", "BMP:"}) {
        RunProcess({"convert", "ours.bmp", "-type", "Palette", "-compress", "None", kind + "theirs.bmp"},
                   folder.Location());
        const Bmp bmp = ReadBmp(ReadFile(folder / "theirs.bmp"));
        // Compared by colour, not by index, since the other program may order its palette
        // differently.
        for (int i = 0; i < 38; ++i) EXPECT_EQ(bmp.palette[bmp.picture.Pixels()[i]], palette[i]) << kind;
    }
}

TEST(Bmp, RefusesOtherDepthsAndCompression) {
    const auto error_with = [](int offset, std::uint8_t value) {
        Bytes file = WriteBmp(kSmall, {});
        file[offset] = value;
        return ErrorOf([&] { ReadBmp(file); });
    };
    // Byte 28 holds the bits per pixel, byte 30 the compression, and byte 0 the first letter of
    // the mark.
    EXPECT_EQ(error_with(28, 24), "Not a 256 colors BMP");
    EXPECT_EQ(error_with(30, 1), "BMP must not be compressed");
    EXPECT_EQ(error_with(0, 'b'), "Not a Windows bitmap");
}

// Anything but an Error escapes and fails the test, as does a stray access under the sanitizers.
TEST(Readers, RefuseAFileCutInHalfAndSurviveEveryDamagedByte) {
    // Each reader must go as far as the pixels or the entry's data, because offsets and sizes are
    // followed only there.
    const std::pair<Bytes, std::function<void(ByteView)>> formats[] = {
        {WriteBm(MakeBmImage(kSmall, kBmOpaque)), ReadBm},
        {WriteMultipleBm({.images = {MakeBmImage(kSmall, kBmOpaque), MakeBmImage(kSmall, kBmOpaque)}}), ReadBm},
        {WriteFme({}, EncodePlainCell(kSmall)), [](ByteView file) { ReadFme(file); }},
        {WriteWax(SmallWax()), [](ByteView file) { ReadCell(file, ReadFirstWaxFrame(file).cell_offset); }},
        {WriteAnim(std::vector<Bytes>{WriteDelt({.picture = Picture(5, 2, 1)})}),
         [](ByteView file) { std::ranges::for_each(ReadAnim(file), ReadDelt); }},
        {WriteBmp(kSmall, {}), ReadBmp},
        {MakeWad({{"LUMP", {1, 2}}}),
         [](ByteView file) {
             for (const WadEntry& entry : ReadWadDirectory(file)) WadLump(file, entry);
         }},
    };
    for (const auto& [file, read] : formats) {
        EXPECT_NO_THROW(read(file));
        EXPECT_THROW(read(ByteView(file).first(file.size() / 2)), DamagedData);
        for (std::size_t at = 0; at < file.size(); ++at) {
            // In the top byte of a number, 0x7F makes it huge and 0xFF negative if it is signed; 0
            // clears counts and sizes.
            for (const std::uint8_t value : {0x00, 0x7F, 0xFF}) {
                Bytes damaged = file;
                damaged[at] = value;
                // A damaged file may still be readable, so no error is demanded here, unlike for
                // the file cut in half.
                ErrorOf([&] { read(damaged); });
            }
        }
    }
}

}  // namespace
}  // namespace df
