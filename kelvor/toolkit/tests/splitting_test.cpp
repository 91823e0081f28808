/*
 * Splits multiple BMs and ANIMs into folders of single pictures, groups them again and compares
 * the bytes with the original. The failing cases check that a split leaves no folder behind and
 * that a grouping keeps the file it was to replace.
 */
#include "kelvor/toolkit/convert/splitting.h"

#include "kelvor/toolkit/tests/samples.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Splitting : public ResourceFolder {
protected:
    const Path parts = folder / "parts";
    const Path again = folder / "again";
};

TEST_F(Splitting, GroupingGivesBackTheBytesOfABm) {
    const Path bm = Put("A.BM", MultipleBm(12));
    BMSplit(bm, parts);
    EXPECT_THAT(FileNames(parts), ElementsAre("000.bm", "001.bm", "002.bm", "multi_bm.ini"));
    EXPECT_EQ(ReadFile(parts / "002.bm"), SimpleBm(SamplePicture(16, 16, 2)));
    BMGroup(again, parts, {"000.bm", "001.bm", "002.bm"});
    EXPECT_EQ(ReadFile(again), ReadFile(bm));

    // The ini file carries what the single pictures cannot, such as the frame rate of 12. Without
    // it the values come from the picture: 16 rows give a log size of 4, and the rate is 0.
    std::filesystem::remove(parts / "multi_bm.ini");
    BMGroup(again, parts, {"002.bm"});
    const Bm single = ReadBm(ReadFile(again));
    EXPECT_EQ(std::tuple(single.frame_rate, single.header.transparent, single.header.log_size_y),
              std::tuple(0, kBmOpaque, 4));
}

TEST_F(Splitting, GroupingGivesBackTheBytesOfAnAnimOfMoreThanAThousandFrames) {
    std::vector<Bytes> frames{{}};
    for (std::int16_t i = 1; i < 1002; ++i) frames.push_back(WriteDelt({i, 0, Picture(1, 1)}));
    const Path anim = Put("A.ANM", WriteAnim(frames));
    ANIMSplit(anim, parts);
    // FileNames lists in order of name, so the split must name 1002 frames such that 1000 does not
    // sort between 100 and 101. The numbered offsets tell the frames apart.
    ANIMGroup(again, parts, FileNames(parts));
    EXPECT_TRUE(ReadFile(again) == ReadFile(anim));
}

TEST_F(Splitting, AFailedSplitLeavesNoFolder) {
    EXPECT_EQ(ErrorOf([&] { BMSplit(Put("A.BM", SimpleBm(Picture(1, 1))), parts); }), "BM is NOT multiple !");
    const Bytes anim = SampleAnim(40);
    EXPECT_THROW(ANIMSplit(Put("CUT.ANM", ByteView(anim).first(200)), parts), Error);
    const Path whole = Put("A.ANM", anim);
    {
        // The frames grow wider, so the first files can fit into 50 bytes before a later one does
        // not.
        const FullDisk full(50);
        EXPECT_THROW(ANIMSplit(whole, parts), Error);
    }
    EXPECT_FALSE(FindFolder(parts));
}

TEST_F(Splitting, AFailedGroupingKeepsTheOriginal) {
    Put("again", "original");
    Put("parts/0.bm", SimpleBm(Picture(2, 2)));
    Put("parts/1.bm", MultipleBm(0));
    Put("parts/cut", "abc");
    EXPECT_EQ(ErrorOf([&] { BMGroup(again, parts, {}); }), "No BM found !");
    EXPECT_EQ(ErrorOf([&] { ANIMGroup(again, parts, {}); }), "No DELT found !");
    // The bad file comes second, after one that is in order.
    EXPECT_THAT(ErrorOf([&] { BMGroup(again, parts, {"0.bm", "1.bm"}); }), StartsWith("1.bm: A multiple BM"));
    EXPECT_THAT(ErrorOf([&] { BMGroup(again, parts, {"0.bm", "gone"}); }), StartsWith("Cannot open file"));
    EXPECT_THAT(ErrorOf([&] { ANIMGroup(again, parts, {"cut"}); }), StartsWith("cut: The file is damaged"));
    EXPECT_EQ(ReadTextFile(again), "original");
}

}  // namespace
}  // namespace df::kelvor
