/*
 * Tests the decoding of resources from a level and from the game's GOB files. The fixture joins a
 * small project, a test game and one preview, and each test puts files in place, loads them by
 * name and looks at the public fields. Pictures are mostly filled with one colour, so the first
 * pixel of a frame tells which picture was loaded. The preview is reused within a test, which also
 * shows that old results are cleared.
 */
#include "skarn/preview/resource_preview.h"

#include <gmock/gmock.h>

#include "common/formats/voc.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/skarn/resources.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResourcePreview : public testing::Test {
protected:
    // With a palette of its own, the project does not have to import one from the game before
    // pictures are decoded.
    ResourcePreview() { project.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette())); }

    // The colour of each frame's first pixel.
    std::vector<int> Shown() const {
        std::vector<int> colors;
        for (const CIndexedBitmap& frame : preview.m_pFrames) colors.push_back(frame.m_pBits.At(0, 0));
        return colors;
    }

    AppState app;
    TestGame game{app};
    CDataProject project = GridProject(1, 1);
    // The preview keeps references to the project and the state, so it has to be declared after
    // them.
    CResourcePreview preview{project, app};
};

TEST_F(ResourcePreview, TheLevelsEntryComesBeforeTheGames) {
    game.PutGob("TEXTURES.GOB", {{"WALL.BM", BmOf({8, 16, kRed})}});
    EXPECT_TRUE(preview.Load(".bm", "wall.bm"));
    EXPECT_THAT(Shown(), ElementsAre(kRed));
    EXPECT_EQ(preview.m_strSize, "8 x 16");
    EXPECT_EQ(preview.m_pFrames[0].m_pPalette, Widened(TestPalette()));

    project.WriteEntryBytes("WALL.BM", BmOf({4, 4, kGreen}));
    EXPECT_TRUE(preview.Load(".bm", "wall.bm"));
    EXPECT_THAT(Shown(), ElementsAre(kGreen));

    // Kinds are matched in lower case, so ".BM" is unknown. For ".fme" the sprites are searched,
    // and wall.bm is not among them. A failed load still empties the preview.
    EXPECT_FALSE(preview.Load(".BM", "wall.bm"));
    EXPECT_FALSE(preview.Load(".fme", "wall.bm"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ResourcePreview, EachKindComesFromItsOwnGob) {
    const Sound beep{.samples = {1, 2, 3}};
    game.PutGob("SPRITES.GOB", {{"KEY.FME", FmeOf({3, 5, kBlue})}});
    game.PutGob("DARK.GOB", {{"SQUARE.3DO", SquareModel()}});
    game.PutGob("SOUNDS.GOB", {{"BEEP.VOC", WriteVoc(beep)}});

    EXPECT_TRUE(preview.Load(".fme", "key.fme"));
    EXPECT_THAT(Shown(), ElementsAre(kBlue));
    EXPECT_TRUE(preview.Load(".voc", "beep.voc"));
    EXPECT_EQ(preview.m_pWav, WriteWav(beep));
    EXPECT_TRUE(preview.Load(".3do", "square.3do"));
    EXPECT_EQ(preview.m_p3do.m_pObjects.size(), 1U);

    EXPECT_FALSE(preview.Load(".3do", "other.3do"));
    EXPECT_THAT(preview.m_p3do.m_pObjects, IsEmpty());
    EXPECT_FALSE(preview.m_pWav);
}

TEST_F(ResourcePreview, ASpriteGivesTheChosenFramesAndCountsTheRest) {
    // The colour encodes where a picture came from: 132 is action 1, side 3, frame 2.
    const auto numbered = [](int action, int side, int frame) {
        return Picture(2, 2, 100 * action + 10 * side + frame);
    };
    project.WriteEntryBytes("GUARD.WAX", WaxOf(2, 3, numbered));
    preview.m_nAction = 1;
    preview.m_nView = 13;
    preview.m_nFrame = 2;

    preview.Load(".wax", "guard.wax");
    EXPECT_THAT(Shown(), ElementsAre(132));
    EXPECT_THAT((std::array{preview.m_nActions, preview.m_nViews, preview.m_nFrames, preview.m_nFrameRate}),
                ElementsAre(2, 32, 3, 50));

    // The sprite has two actions, so 5 falls back to 0. View 13 still leads to side 3, and with
    // all frames wanted the choice of frame 2 has no effect.
    preview.m_nAction = 5;
    preview.m_bAllFrames = true;
    preview.Load(".wax", "guard.wax");
    EXPECT_THAT(Shown(), ElementsAre(30, 31, 32));
    EXPECT_EQ(preview.m_nAction, 0);
}

TEST_F(ResourcePreview, TheControlByte128IsALiteralRunAndAnOverlongRunIsCut) {
    ByteWriter cell;
    // The cell is 1 pixel wide, 130 high and compressed. Its 24-byte header is followed by the
    // offset of its one column, 28, where the data starts.
    for (const int field : {1, 130, 1, 0, 0, 0, 28}) cell.Int32(field);
    cell.Int8(128);
    cell.Fill(128, kRed);
    // This asks for 5 empty pixels where 130 - 128 = 2 are left, so the run is cut. Columns are
    // stored from the bottom up, which puts the empty pixels in rows 0 and 1.
    cell.Int8(0x85);
    preview.LoadBytes(".fme", "pole.fme", df::WriteFme({}, cell.View()));

    const Picture& pole = preview.m_pFrames.at(0).m_pBits;
    EXPECT_THAT((std::array{pole.At(0, 1), pole.At(0, 2), pole.At(0, 129)}), ElementsAre(0, kRed, kRed));
    EXPECT_TRUE(preview.m_bOverrun);
}

TEST_F(ResourcePreview, AResourceCutShortIsFoundButSaysThatItIsDamaged) {
    const auto plain = [](int, int, int) { return Quarters(4, 4); };
    // Each pair is copied, so the file can be cut to half its size here.
    for (auto [name, file] : std::map<std::string, Bytes>{
             {"A.BM", BmOf(Quarters(4, 4))}, {"A.FME", FmeOf(Quarters(4, 4))}, {"A.WAX", WaxOf(1, 1, plain)}}) {
        file.resize(file.size() / 2);
        project.WriteEntryBytes(name, file);

        // The entry exists, so Load reports true, and the damage shows in the error text instead.
        EXPECT_TRUE(preview.Load(KindOfName(name), name));
        EXPECT_THAT(Shown(), IsEmpty()) << name;
        EXPECT_EQ(preview.m_strError, "The file is damaged or incomplete");
    }
}

}  // namespace
}  // namespace df::skarn
