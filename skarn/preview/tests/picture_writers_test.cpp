/*
 * Checks the written picture files byte by byte and by reading them back. Bitmaps supplies equal
 * test pictures and TwoCells a small schema whose scene line each test chooses. Part and Int32At
 * cut fields out of a file at fixed offsets, so the expected numbers follow from the sizes of the
 * headers. The BMP form of an indexed bitmap is tested here as well.
 */
#include "skarn/preview/picture_writers.h"

#include <gmock/gmock.h>

#include "tests/support/expectations.h"
#include "tests/support/skarn/resources.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<CIndexedBitmap> Bitmaps(int count, int width, int height) {
    return std::vector(count, CIndexedBitmap::Create(TestPalette(), Quarters(width, height)));
}

Bytes Part(const Bytes& file, int offset, int size) {
    return ToBytes(ByteReader(file).Range(offset, size));
}

int Int32At(const Bytes& file, int offset) {
    return ByteReader(ByteReader(file).Range(offset, 4)).Int32();
}

// The first frame uses cell 1 and the second cell 0, so a mix-up of frame and cell numbers would
// show.
WaxSchema TwoCells(const std::string& scene) {
    return {.scenes = {scene},
            .sequences = {"0: frames= 0, 1", "1: frames= 1", "2: frames= 0"},
            .frames = {"0: cell= 1, x= -12, y= -56, flip= 1", "1: cell= 0, x= 3, y= 4, flip= 0"},
            .cells = {"0, file= cell0000.bmp, comp= 1", "1, file= cell0001.bmp, comp= 0"}};
}

TEST(IndexedBitmap, ABmpFileHasPaddedRowsNoCountsAndComesBackTheSame) {
    const CIndexedBitmap bitmap = Bitmaps(1, 5, 3).front();
    const Bytes file = bitmap.WriteBmp();

    // Headers of 54 bytes and 256 colours of 4 bytes make 1078. Rows of 5 pixels are padded to 8
    // bytes, and three of them make 24.
    EXPECT_EQ(file.size(), 1078U + 24);
    EXPECT_EQ(Part(file, 30, 24), Bytes(24, 0));
    // A palette entry is stored as blue, green, red and a zero.
    EXPECT_THAT(Part(file, 54 + 4 * kRed, 4), ElementsAre(0, 0, 252, 0));
    EXPECT_EQ(CIndexedBitmap::ReadBmp(file).m_pBits, bitmap.m_pBits);
    EXPECT_EQ(CIndexedBitmap::ReadBmp(file).m_pPalette, bitmap.m_pPalette);
}

TEST(PictureWriters, ASimpleBmHasItsOwnMagicAndTheBitsOfItsHeight) {
    const Bytes file = WriteBm(Bitmaps(1, 32, 64));

    // The 7 is the bit count of height 64, and the last four bytes hold 2048, which is 32 x 64
    // pixels.
    EXPECT_THAT(Part(file, 0, 20), ElementsAre('B', 'M', 1, 14, 32, 0, 64, 0, 0, 0, 0, 0, 0x36, 7, 0, 0, 0, 8, 0, 0));
    EXPECT_EQ(Part(file, 32, std::ssize(file) - 32), ToColumns(Quarters(32, 64)));
    // A multiple BM has 1 in the place of the width, as the next test shows, so a picture one
    // pixel wide cannot be written as a simple one.
    EXPECT_THAT(ErrorOf([] { WriteBm(Bitmaps(1, 1, 2)); }), HasSubstr("one pixel wide"));
}

TEST(PictureWriters, AMultipleBmRepeatsTheSimpleHeaderWithoutItsMagic) {
    const Bytes file = WriteBm(Bitmaps(3, 64, 64));
    // Two bytes, three offsets of 4 bytes, and three pictures with a 28-byte header and 64 x 64
    // pixels: 12386 in total.
    constexpr int kLength = 2 + 12 + 3 * (28 + 4096);

    EXPECT_THAT(Part(file, 4, 10), ElementsAre(1, 0, kLength % 256, kLength / 256, 0xFE, 0xFF, 3, 0, 0x36, 0));
    EXPECT_THAT(Part(file, 32, 2), ElementsAre(0, 0));
    // Offsets count from the start of their own table at byte 34. The first picture follows the 12
    // bytes of the table, and each next one comes 4124 later.
    EXPECT_THAT((std::array{Int32At(file, 34), Int32At(file, 38), Int32At(file, 42)}), ElementsAre(12, 4136, 8260));
    EXPECT_EQ(Part(file, 34 + 8260, 28 + 4096), Part(WriteBm(Bitmaps(1, 64, 64)), 4, 28 + 4096));
}

TEST(PictureWriters, EachFrameBecomesAnFmeOfItsOwn) {
    const Bytes file = WriteFme(Bitmaps(2, 3, 2));

    ASSERT_EQ(file.size(), 2U * (32 + 24 + 6));
    // The second file starts at 62 and is read on its own, so its inner offsets must count from
    // its own start.
    const Fme second = ReadFme(Part(file, 62, 62));
    EXPECT_EQ(second.cell.picture, Quarters(3, 2));
    EXPECT_EQ(second.cell.data_size, 6);
}

TEST(PictureWriters, AWaxFollowsItsSchemaAndFillsTheViewsFromTheLast) {
    const std::vector<CIndexedBitmap> cells = {Bitmaps(1, 2, 2).front(), Bitmaps(1, 4, 6).front()};
    const Bytes file = WriteWax(cells, TwoCells("0: seq= 2, 0, 1, fr= 8, ww= 65536, wh= 32768"));

    EXPECT_THAT(Part(file, 0, 16), ElementsAre(0, 1, 16, 0, 3, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0));
    const WaxAction scene = ReadWaxAction(file, ReadWaxHeader(file).actions[0]);
    EXPECT_THAT((std::array{scene.frame_rate, scene.world_width, scene.world_height}), ElementsAre(8, 65536, 32768));
    for (int view = 0; view < kWaxSlots; ++view) {
        // The sequences start after a header of 160 bytes and one scene of 156, and each takes
        // 144. Views 0 to 11 lead to sequence 2, 12 to 21 to sequence 0 and the rest to sequence
        // 1.
        EXPECT_EQ(scene.sequences[view], 160 + 156 + 144 * (view < 12 ? 2 : view < 22 ? 0 : 1)) << view;
    }

    const Frame frame = ReadFrame(file, ReadWaxSequence(file, scene.sequences[12])[0]);
    EXPECT_THAT((std::array{frame.insert_x, frame.insert_y, frame.flip}), ElementsAre(-12, -56, 1));
    EXPECT_EQ(ReadCell(file, frame.cell_offset).picture, Quarters(4, 6));
}

TEST(PictureWriters, ASchemaThatDoesNotAddUpIsRefused) {
    std::string views_33;
    for (int i = 0; i < 33; ++i) views_33 += "0, ";
    // The empty list and the 33 entries break the limits of the list, and "one" is no number. 3
    // and -1 parse, but the schema has sequences 0 to 2.
    for (const std::string& sequences : Lines{"", views_33, "one, ", "3, ", "-1, "}) {
        const WaxSchema schema = TwoCells("0: seq= " + sequences + "fr= 8, ww= 1, wh= 1");
        EXPECT_THROW(WriteWax(Bitmaps(2, 2, 2), schema), Error) << sequences;
    }
    EXPECT_THAT(ErrorOf([] { WriteWax(Bitmaps(1, 2, 2), TwoCells("0: seq= 0, fr= 8, ww= 1, wh= 1")); }),
                HasSubstr("has 2 cells, but there are 1 bitmaps"));
}

}  // namespace
}  // namespace df::skarn
