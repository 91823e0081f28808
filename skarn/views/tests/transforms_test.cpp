/*
 * Checks flipping, rotating, scaling, distributing and texture alignment with hand-computed
 * results. A test chooses sectors or walls, calls the editor, and compares places, wall numbers,
 * yaws or offsets. Flips, turns and scaling work about the middle of the selection, while
 * distribution and alignment depend on the order in which items were selected.
 */
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using TransformsTest = EditorTest;

TEST_F(TransformsTest, AFlipKeepsTheWindingAndEachWallOnItsMirroredEdge) {
    Rooms(2, 1);
    NameWithLogic(0, "room");
    sectors[0].m_pWalls[0].m_nLight = 5;
    AddObject({4, 6});
    objects[0].m_dYaw = 30;
    Choose(EditMode::kSector, {{0}});
    editor.Flip(FlipDirection::kLeftToRight);

    // Mirroring alone would turn the outline counter-clockwise, so the walls are also put in
    // reverse order. Wall n becomes wall 3 - n: the lit left wall 0 is now wall 3 on the right.
    EXPECT_EQ(Corners(0), (Points{{16, 0}, {0, 0}, {0, 16}, {16, 16}}));
    EXPECT_EQ(sectors[0].m_pWalls[3].m_nLight, 5);
    EXPECT_THAT(WallsInLogic("room"), ElementsAre(3, 2, 1, 0));
    // The link follows the old wall 2 to its new number 1, although that wall now lies at x = 0
    // and room 1 has not moved.
    EXPECT_EQ(PartnerOf(level, {1, 0}), (WallRef{0, 1}));
    EXPECT_EQ(Corners(1)[0], (Point{16, 0}));
    EXPECT_EQ(PlaceOf(objects[0]), (Point{12, 6}));
    EXPECT_EQ(objects[0].m_dYaw, -30);

    editor.Flip(FlipDirection::kTopToBottom);
    EXPECT_EQ(PlaceOf(objects[0]), (Point{12, 10}));
    EXPECT_EQ(objects[0].m_dYaw, 210);
    EXPECT_EQ(FirstDefect(level), "");
}

TEST_F(TransformsTest, IslandsMoveOnceWithTheirSectorAndHolesWithTheirIsland) {
    const std::function<void()> transforms[] = {[&] { editor.Flip(FlipDirection::kLeftToRight); },
                                                [&] { editor.Rotate(37); }, [&] { editor.Scale(1.5, false); }};
    for (const Selection& selection : {Selection{{0}}, Selection{{1}}, Selection{{2}, {0}, {1}}}) {
        for (const auto& transform : transforms) {
            Rooms(0, 0);
            AddSector(level, Room(-40, -40, 120, 80));
            AddIsland(AddIsland(0, 30, 5), 10, 3);
            const Points before = Corners(2);
            Choose(EditMode::kSector, selection);
            transform();
            ExpectSound();
            // A hole moved once for itself and again for its island would be flipped back to where
            // it was, which this comparison catches.
            EXPECT_FALSE(std::ranges::is_permutation(Corners(2), before));
            EXPECT_TRUE(IsClockwiseOutline(Corners(2)));
        }
    }
    // The last transform was the scaling. The side of a triangle of radius 10 is 10 * sqrt(3), and
    // scaling it twice would give 2.25 times that.
    EXPECT_NEAR(EndsOf(level, {2, 0})->Length(), 1.5 * 10 * std::sqrt(3), 0.05);
}

TEST_F(TransformsTest, RotationTurnsCounterClockwiseAndKeepsTheYawWithinACircle) {
    AddSector(level, Room(-8, -4, 16, 8));
    AddObject({6, 0});
    objects[0].m_dYaw = 10;
    Choose(EditMode::kSector, {{0}});
    editor.Rotate(90);
    EXPECT_EQ(Corners(0)[0], (Point{4, -8}));
    EXPECT_EQ(PlaceOf(objects[0]), (Point{0, 6}));
    // Yaw runs against the rotation: 10 - 90 is -80, which is brought into the circle as 280.
    // Turning back gives 370, and so 10.
    EXPECT_EQ(objects[0].m_dYaw, 280);
    editor.Rotate(-90);
    EXPECT_EQ(objects[0].m_dYaw, 10);

    app.m_bMoveObjects = false;
    document.m_bGrid = true;
    editor.Scale(3.5, true);
    // Scaling (-8, -4) by 3.5 gives (-28, -14), which is then moved to the grid. The object stays
    // because moving objects is off.
    EXPECT_EQ(Corners(0)[0], (Point{-32, -16}));
    EXPECT_EQ(PlaceOf(objects[0]), (Point{6, 0}));
}

TEST_F(TransformsTest, DistributionFollowsTheOrderOfTheSelection) {
    Rooms(4, 1);
    sectors[1].m_dFloorAltitude = 30;
    sectors[1].m_dCeilingAltitude = -46;
    sectors[1].m_nAmbient = 10;
    Choose(EditMode::kSector, {{0}, {3}, {2}, {1}});
    editor.Distribute(true, DistributionTarget::kFloors, true);
    EXPECT_EQ(std::tuple(sectors[3].m_dFloorAltitude, sectors[3].m_dCeilingAltitude, sectors[3].m_nAmbient),
              std::tuple(10, -16, 17));
    editor.Distribute(true, DistributionTarget::kCeilings, false);
    // Sector 2 is two thirds of the way from sector 0 to sector 1, so its ceiling is -16 - 20. Its
    // floor and light are still those from the first call.
    EXPECT_EQ(std::tuple(sectors[2].m_dFloorAltitude, sectors[2].m_dCeilingAltitude, sectors[2].m_nAmbient),
              std::tuple(20, -36, 14));
}

TEST_F(TransformsTest, AlignmentUsesTheOneWallBeforeAndSkipsWhatItCannotMeasure) {
    AddSector(level, Room(0, 0, 40, 100));
    AddSector(level, Room(200, 0, 40, 100));
    sectors[0].m_pWalls[0].m_bottom.m_nTexture = -1;
    sectors[0].m_pWalls[1].m_top.m_dOffsetX = 7;
    const auto offsets = [&](int sector, CDataTexture CDataWall::*part) {
        std::vector<double> values;
        for (const CDataWall& wall : sectors[sector].m_pWalls) values.push_back((wall.*part).m_dOffsetX);
        return values;
    };
    const auto width_of = [](std::string_view name) { return name == "TOP.BM" ? -1 : 64; };
    Choose(EditMode::kSector, {{0}, {1}});
    editor.AlignTextures({}, {true, true, true}, width_of);
    // Each offset is the length of the wall before, modulo the width 64: 100 gives 36 and 40 stays
    // 40. Offsets do not add up, or wall 2 would have 12.
    EXPECT_THAT(offsets(1, &CDataWall::m_mid), ElementsAre(0, 36, 40, 36));
    EXPECT_THAT(offsets(0, &CDataWall::m_top), ElementsAre(0, 7, 0, 0));
    EXPECT_THAT(offsets(1, &CDataWall::m_bottom), ElementsAre(0, 0, 0, 0));

    sectors[1].m_dFloorAltitude = -5;
    Choose(EditMode::kWall, {{0, 3}, {0, 2}, {1, 0}});
    editor.AlignTextures({.top = true}, {.mid = true}, width_of);
    // Now the order of the selection counts. Wall 3 comes first and restarts at 0, wall 2 gets its
    // length 40, and wall 1 is not selected and keeps 36.
    EXPECT_THAT(offsets(0, &CDataWall::m_mid), ElementsAre(0, 36, 40, 0));
    EXPECT_EQ(sectors[1].m_pWalls[0].m_mid.m_dOffsetX, 36);
    // The middle wall of the three gets half of the 5 units between the floors of the first and
    // the last.
    EXPECT_EQ(sectors[0].m_pWalls[2].m_top.m_dOffsetY, 2.5);
    EXPECT_EQ(sectors[1].m_pWalls[0].m_top.m_dOffsetY, 0);
}

}  // namespace
}  // namespace df::skarn
