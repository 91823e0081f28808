/*
 * Renders scenes to an image and reads the colours back as letters, so that orientation, order and
 * transparency are checked as they are seen. Render builds the scene from the document, hands it
 * to the renderer and keeps the image, which At, Around and Pixels then sample. Most pictures have
 * four quarters in different colours, so a string such as RGBY tells at once whether a picture is
 * mirrored, turned or shifted. Positions are counted in level units from the middle of the room.
 */
#include <gmock/gmock.h>

#include "skarn/perspective/camera.h"
#include "skarn/perspective/level_scene.h"
#include "skarn/perspective/ui/gl_preview_widget.h"
#include "skarn/perspective/ui/scene_renderer.h"
#include "tests/support/skarn/textured_level.h"
#include "tests/support/ui/driver.h"

namespace df::skarn {
namespace {

constexpr int kSide = 400;

// The letter of a test colour; a dot for the background.
char LetterOf(QRgb pixel) {
    // Red counts 4, green 2 and blue 1, so yellow is 6 and picks Y. Black can't be told from the
    // background.
    const int bits = (qRed(pixel) > 200) * 4 + (qGreen(pixel) > 200) * 2 + (qBlue(pixel) > 200);
    return ".BGCRMYW"[bits];
}

class FrameBuffer : public testing::Test {
protected:
    FrameBuffer() {
        FillTextured(document, 1, 1);
        // Looking north, level with the middle of the room.
        static_cast<Camera&>(document) = {.m_fRoll = 0, .m_fPitch = 0};
    }

    void Render(const Selection& selection = {}) {
        renderer.SetScene(BuildLevelScene(document, selection, textures));
        image = renderer.Render(document, {kSide, kSide});
        ASSERT_FALSE(image.isNull());
    }

    // The colour that is seen so many units right of and above the middle of the room, in the plane through it.
    char At(double right, double up) const {
        // Half the image covers 5 * tan(20 degrees) of the scene, and a unit is 3 / 16 of it,
        // which makes about 20.6 pixels. This holds for a largest extent of 16 seen from a
        // distance of 5.
        const double pixels_per_unit = kSide / 2 * (3.0 / 16) / (5 * std::tan(20 * M_PI / 180));
        return LetterOf(image.pixel(kSide / 2 + right * pixels_per_unit, kSide / 2 - up * pixels_per_unit));
    }

    // Top left, top right, bottom left and bottom right of a point.
    std::string Around(double right, double up, double distance) const {
        return {At(right - distance, up + distance), At(right + distance, up + distance),
                At(right - distance, up - distance), At(right + distance, up - distance)};
    }

    int Pixels(TestColor color) const {
        int count = 0;
        for (int i = 0; i < kSide * kSide; ++i) count += image.pixel(i % kSide, i / kSide) == OnScreen(color);
        return count;
    }

    // Leaves the room's floor, and makes its north wall cyan.
    void OpenTheRoom() {
        // Walls without a texture get no face, so objects in the room are seen against the north
        // wall alone.
        for (CDataWall& wall : Walls()) wall.m_mid = {};
        Walls()[1].m_mid = {level.FindOrAddTexture("BOT.BM")};
    }

    std::vector<CDataWall>& Walls() { return level.m_pSectors[0].m_pWalls; }

    AppState app;
    Document document;
    CDataLevel& level = document.Level();
    TextureCache textures{document.m_pProject, app};
    SceneRenderer renderer;
    QImage image;
};

TEST_F(FrameBuffer, ASingleWallIsSeenHeadOnFromInsideWhateverTheCamera) {
    ResetCamera(document);
    for (int wall = 0; wall < 4; ++wall) {
        Render({{0, wall}});
        // A single wall is itself the middle of the scene, so it lies in the plane that At
        // measures. It ends 8 units out, between 7.5 and 8.5.
        EXPECT_EQ(Around(0, 0, 0.5) + Around(0, 0, 7.5) + Around(0, 0, 8.5), "RGBYRGBY....") << wall;
        // The north wall is number 1 and needs no turn. The remainder ignores whole turns.
        EXPECT_NEAR(std::remainder(*renderer.GetScene().facing_pitch - 90 * (wall - 1), 360), 0, 1e-3);
    }
    EXPECT_EQ(image.pixel(150, 150), OnScreen(kRed));
}

TEST_F(FrameBuffer, AWallsTextureRepeatsFromTheTopAndFollowsItsOffset) {
    document.m_pProject.WriteEntryBytes("MID.BM", BmOf(Quarters(64, 64, kMagenta)));
    Render({{0, 1}});
    // 64 pixels are 8 units, so the wall shows two repeats each way, with centres 4 units from the
    // middle.
    EXPECT_EQ(Around(-4, 4, 1) + Around(4, -4, 1), "RGBMRGBM");

    Walls()[1].m_mid.m_dOffsetY = 8;
    Render({{0, 1}});
    // The offset of 8 stands for 16 pixels, or 2 units, and moves the centre from 4 up to 6.
    EXPECT_EQ(Around(-4, 6, 1), "RGBM");
}

TEST_F(FrameBuffer, ASignStandsBeforeItsWallAndIsSqueezedUnderTheCeiling) {
    OpenTheRoom();
    document.m_pProject.WriteEntryBytes("SIGN.BM", BmOf(Quarters(36, 36, kMagenta)));
    Walls()[1].m_sign = {level.FindOrAddTexture("SIGN.BM"), 4, -2};
    Render({{0, 1}});
    // The sign is 4 units wide and high, starts 2 units from the left and 2 above the floor, so
    // its centre is at -4, -4. The wall shows through its magenta quarter and all round it.
    EXPECT_EQ(Around(-4, -4, 1.5) + Around(-4, -4, 2.5), "RGBCCCCC");

    Walls()[1].m_sign.m_dOffsetY = -14;
    Render({{0, 1}});
    // Its bottom is now 14 above the floor, which leaves 2 units under the ceiling and puts the
    // centre at 7.
    EXPECT_EQ(Around(-4, 7, 0.5), "RGBC");
}

TEST_F(FrameBuffer, FromAboveNorthIsUpAndAFloorLevelWithItsSurroundingsIsWhole) {
    document.m_pProject.WriteEntryBytes("FLOOR.BM", BmOf(Quarters(64, 64)));
    document.m_fRoll = 90;
    Render();
    // A corner where four repeats meet lies in the middle, so each quarter appears diagonally
    // opposite its place in the picture.
    EXPECT_EQ(Around(0, 0, 1), "GRYB");

    OpenTheRoom();
    document.m_pProject.WriteEntryBytes("INNER.BM", BmOf({64, 64, kMagenta}));
    document.m_pProject.WriteEntryBytes("FLOOR.BM", BmOf({64, 64, kWhite}));
    level.m_pSectors[AddIsland(level, 0)].m_floor = {level.FindOrAddTexture("INNER.BM")};
    document.m_fRoll = 50;
    document.m_fPitch = 20;
    Render();
    const auto with_outer_floor = Pixels(kMagenta);
    level.m_pSectors[0].m_floor = {};
    Render();
    EXPECT_GT(with_outer_floor, 1000);
    // Both floors lie in one plane. If the outer one hid any of the inner, removing it would bring
    // up more magenta; the check above rules out two counts near zero.
    EXPECT_EQ(with_outer_floor, Pixels(kMagenta));
}

TEST_F(FrameBuffer, ColourZeroIsAHoleInAFrameOfAnySize) {
    OpenTheRoom();
    for (const auto& [width, height] : {std::pair(64, 32), {60, 36}, {2, 32}}) {
        document.Objects().m_pObjects.clear();
        CDataObjectItem& frame = AddObject(document, "THING.FME", FmeOf(Quarters(width, height, kMagenta)));
        // Sets the foot half the picture's height below the middle. A height of 36 pixels is 6
        // units, so the foot is at -5, which is 3 below -8.
        frame.m_dY = -8 + height / 12.0;
        frame.m_dYaw = 180;
        Render();
        EXPECT_EQ(Around(0, 0, width / 30.0), "RGBC") << width;
        // The frame reaches width / 15 to either side, so the wall must show just beyond that.
        EXPECT_EQ(At(width / 15.0 + 0.1, 1), 'C') << width;
    }
}

TEST_F(FrameBuffer, AStandingSpriteShowsTheSideThatFacesTheCamera) {
    OpenTheRoom();
    const auto picture = [](int action, int side, int) {
        // The second side has a yellow quarter, which tells it from the others.
        return action != 5 ? Picture(30, 24, kWhite) : Quarters(30, 24, TestColor(side == 2 ? kYellow : kWhite));
    };
    CDataObjectItem& guard = AddObject(document, "GUARD.WAX", WaxOf(6, 1, picture));
    guard.m_dY = -6;
    // 270 and -90 are the same heading. At 90 the same side is seen mirrored, so left and right
    // change places.
    for (const auto& [yaw, seen] : {std::pair(180, "RGBW"), {270, "RGBY"}, {-90, "RGBY"}, {90, "GRYB"}}) {
        guard.m_dYaw = yaw;
        Render();
        EXPECT_EQ(Around(0, 0, 1), seen) << yaw;
    }

    // The quad follows the camera round, and nothing more is uploaded for the other sides.
    const int uploads = renderer.Uploads();
    document.m_fPitch = -90;
    // The scene isn't set again, so the new side has to come from the camera's pitch alone.
    image = renderer.Render(document, {kSide, kSide});
    EXPECT_EQ(Around(0, 0, 1), "RGBW");
    Render();
    EXPECT_EQ(renderer.Uploads(), uploads);
}

TEST_F(FrameBuffer, AModelIsPlacedTurnedAndTexturedOrColoured) {
    OpenTheRoom();
    CDataObjectItem& model = AddObject(document, "SQUARE.3DO", SquareModel("MID.BM"));
    model.m_dX = 11;
    model.m_dY = -10;
    Render();
    // The model stands 3 right of the middle and 2 above it; 0.5 out is within the square and 1.2
    // is past its edge.
    EXPECT_EQ(Around(3, 2, 0.5) + Around(3, 2, 1.2), "RGBYCCCC");

    model.m_dYaw = 180;
    Render();
    EXPECT_EQ(Around(3, 2, 0.5), "GRYB");

    document.m_pProject.WriteEntryBytes("SQUARE.3DO", SquareModel());
    // Building the scene again is enough to pick up the changed entry.
    Render();
    EXPECT_EQ(Around(3, 2, 0.5) + At(0, 0), "GGGGC");
}

TEST_F(FrameBuffer, ThePreviewRendersAModelNearerAtAHigherZoom) {
    document.m_pProject.WriteEntryBytes("SQUARE.3DO", SquareModel());
    GLPreviewWidget preview(document.m_pProject, app);
    preview.resize(kSide, kSide);
    preview.Load(".3do", "square.3do");

    image = preview.grab().toImage();
    // At counts in sixteenths of the scene's size of 3, so from a distance of 5 the model would
    // end 8 out, short of 9.
    EXPECT_EQ(Around(0, 0, 1) + Around(0, 0, 9), "GGGG....");
    preview.SetZoom(6);
    image = preview.grab().toImage();
    EXPECT_EQ(At(0, 0) + Around(0, 0, 2), "G....");
}

}  // namespace
}  // namespace df::skarn
