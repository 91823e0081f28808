/*
 * Checks the commands that build geometry: polygons, cylinders, extrusions, staircases, doors and
 * lifts. The passage tests start from FacingRooms, whose selected walls are the ends to be joined,
 * and new sectors are appended from index 2 on. Results are read as corners, altitudes, links,
 * textures and logic. A last test demands that refused sizes leave the project untouched.
 */
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShapesTest : public EditorTest {
protected:
    // Two rooms, 24 apart, with their facing walls selected.
    void FacingRooms(double first_floor = 0, double second_floor = 0) {
        // Starting from an empty project lets a test call this twice and find the same indices
        // again.
        Rooms(0, 0);
        for (const auto& [x, floor] : {std::pair(0, first_floor), std::pair(40, second_floor)}) {
            CDataSector& room = sectors[AddSector(level, Room(x, 0))];
            room.m_dFloorAltitude = floor;
            // Altitudes are negative upwards, so this puts the ceiling 16 units above the floor.
            room.m_dCeilingAltitude = floor - 16;
        }
        // Wall 2 is the right side of the first room, at x 16, and wall 0 the left side of the
        // second, at x 40.
        Choose(EditMode::kWall, {{0, 2}, {1, 0}});
    }

    std::string TopOf(WallRef wall) const { return level.GetTextureName(WallAt(level, wall)->m_top.m_nTexture); }

    std::pair<double, double> Altitudes(int sector) const {
        return {sectors.at(sector).m_dFloorAltitude, sectors.at(sector).m_dCeilingAltitude};
    }
};

TEST_F(ShapesTest, APolygonIsAClockwiseRoomAnIslandOrAGap) {
    document.m_nLayer = 2;
    editor.CreatePolygon({});
    // The default is a square of radius 40, whose corners lie at 40 * cos 45°, or 28.28.
    EXPECT_EQ(Corners(0), (Points{{28.28, 28.28}, {28.28, -28.28}, {-28.28, -28.28}, {-28.28, 28.28}}));
    EXPECT_EQ(sectors[0].m_nLayer, 2);
    EXPECT_EQ(level.GetTextureName(sectors[0].m_ceiling.m_nTexture), "IPBIGLT.BM");

    sectors[0].m_nAmbient = 7;
    editor.CreatePolygon({6, 10, PolygonKind::kSubsector});
    EXPECT_EQ(editor.m_pSelection, (Selection{{1}}));
    EXPECT_EQ(sectors[1].m_nAmbient, 7);
    // The hole in the parent has walls 4 to 9 and runs against the island's outline, so the
    // island's first wall meets the hole's last.
    EXPECT_EQ(PartnerOf(level, {1, 0}), (WallRef{0, 9}));

    editor.CreatePolygon({3, 5, PolygonKind::kGap});
    ASSERT_EQ(sectors.size(), 2u);
    // A gap adds no sector but a second loop to the selected one: walls 6 to 8 follow the six of
    // the outline.
    EXPECT_THAT(sectors[1].GetWallLoops(), ElementsAre(0, 6, 9));
    EXPECT_FALSE(IsClockwiseOutline(CornersOf(sectors[1], {6, 9})));
    ExpectSound();
}

TEST_F(ShapesTest, ACylinderRunsOutOnItsInnerArcAndBackOnItsOuter) {
    editor.CreateCylinder({.sides = 4, .angle = 90});
    const Points corners = Corners(0);
    ASSERT_EQ(corners.size(), 10u);
    // Four sides need five points on each arc. Corners 0 to 4 lie at radius 20 and 5 to 9 at
    // radius 40.
    EXPECT_EQ((Points{corners[0], corners[4], corners[5], corners[9]}), (Points{{0, 20}, {-20, 0}, {-40, 0}, {0, 40}}));
    editor.CreateCylinder({.sides = 200});
    editor.CreateCylinder({.inner_radius = 0});
    ExpectSound();
}

TEST_F(ShapesTest, TheSeamOfARingCanBeLinkedAndSplit) {
    editor.CreateCylinder({.sides = 4});
    Choose(EditMode::kWall, {{0, 9}});
    editor.LinkSelectedWall();
    editor.InsertItem();
    // Walls 4 and 9 are the two sides of the seam. Splitting 9 also splits its partner 4, which
    // shifts 9 to 10, and the first half of the one meets the second half of the other.
    EXPECT_EQ(editor.m_pSelection, (Selection{{0, 10}}));
    EXPECT_EQ(PartnerOf(level, {0, 10}), (WallRef{0, 5}));
    ExpectSound();
}

TEST_F(ShapesTest, AnExtrusionLinksToItsOwnWallAndSurvivesACoarseGrid) {
    sectors[AddSector(level, Room(0, 0, 64, 64))].m_nLayer = 1;
    AddSector(level, Room(0, 0, 64, 64));
    document.m_bGrid = true;
    document.m_nGridZoom = 0;
    Choose(EditMode::kWall, {{1, 1}});
    editor.ExtrudeWall(8);
    EXPECT_EQ(Corners(2), (Points{{0, 64}, {0, 72}, {64, 72}, {64, 64}}));
    // Sector 0 has a wall in the same place but on layer 1, so the link must go to the wall that
    // was extruded.
    EXPECT_EQ(PartnerOf(level, {2, 3}), (WallRef{1, 1}));
    EXPECT_EQ(TopOf({2, 1}), "TOP.BM");
    EXPECT_EQ(editor.m_pSelection, (Selection{{2, 3}}));
    EXPECT_THAT(ErrorOf([&] { editor.ExtrudeWall(8); }), HasSubstr("linked to another wall"));
}

TEST_F(ShapesTest, AStaircaseRisesEvenlyBetweenCentredOpenings) {
    FacingRooms(0, -8);
    NameWithLogic(0, "hall");
    editor.CreateStaircase({8, 8, 12}, 3);
    // The gap of 24 gives three steps of 8, and an opening of 8 in a wall of 16 leaves 4 on either
    // side.
    EXPECT_EQ(Corners(2), (Points{{16, 12}, {24, 12}, {24, 4}, {16, 4}}));
    EXPECT_EQ(PartnerOf(level, {4, 1}), (WallRef{1, 1}));
    // The rise from 0 to -8 is split over four risers, three steps and the second room, so each is
    // 2 high. The ceiling is 12 above the step.
    EXPECT_EQ(Altitudes(2), std::pair(-2.0, -14.0));
    EXPECT_EQ(Altitudes(4), std::pair(-6.0, -18.0));
    EXPECT_EQ(sectors[0].m_pWalls[3].m_top.m_dOffsetY, 14);
    EXPECT_EQ(sectors[2].m_pWalls[3].m_top.m_dOffsetY, 14);
    EXPECT_EQ(sectors[1].m_pWalls[1].m_top.m_dOffsetY, 10);
    EXPECT_EQ(sectors[3].m_pWalls[0].m_mid.m_dOffsetY, 4);
    // Wall 2 of the hall was split in three around the opening, so the former wall 3 is now wall 5
    // and its item follows.
    EXPECT_THAT(WallsInLogic("hall"), ElementsAre(0, 1, 2, 5));
    EXPECT_TRUE(editor.m_pSelection.empty());
    ExpectSound();
}

TEST_F(ShapesTest, ADoorGetsItsFlagAndItsFrameTextures) {
    FacingRooms();
    editor.CreateDoor({}, PassageType::kSimple);
    EXPECT_EQ(Corners(2), (Points{{16, 16}, {40, 16}, {40, 0}, {16, 0}}));
    EXPECT_EQ(sectors[2].m_nFlags1, 2);
    EXPECT_EQ(TopOf({0, 2}) + TopOf({1, 0}), "ZDREBL1.BMZDREBL1.BM");

    FacingRooms();
    editor.CreateDoor({8, 4}, PassageType::kSunken);
    // The sunken type builds three sectors, and the flag goes to the middle one.
    EXPECT_EQ((std::vector{sectors[2].m_nFlags1, sectors[3].m_nFlags1, sectors[4].m_nFlags1}), (std::vector{0, 2, 0}));
    EXPECT_EQ(TopOf({2, 1}) + TopOf({4, 3}), "ZDREBL1.BMZDREBL1.BM");
    ExpectSound();
}

TEST_F(ShapesTest, ALiftSpansBothRoomsAndGetsLogicUnderAnUnusedName) {
    FacingRooms(2.5, -4);
    // The lift is sector 2, and this name differs from lift_2 only in case, yet the lift has to
    // take the next number.
    sectors[0].m_strName = "LIFT_2";
    editor.CreateElevator({}, PassageType::kSimple);
    // The floor is the lower of the two, 2.5, and the ceiling the higher: -4 less 16 gives -20.
    EXPECT_EQ(Altitudes(2), std::pair(2.5, -20.0));
    EXPECT_EQ(sectors[2].m_strName, "lift_3");
    // Stops have the opposite sign to altitudes, so the floor at -4 becomes stop 4 and the one at
    // 2.5 becomes -2.50.
    const Lines lines{"class:\televator move_floor", "speed:\t10", "event_mask:\t4", "stop:\t4 hold",
                      "stop:\t-2.50 hold"};
    EXPECT_THAT(document.Inf().m_pItems, ElementsAre(CInfItem{"sector", "lift_3", -1, lines}));

    FacingRooms(2, -4);
    editor.CreateElevator({8, 8, 6}, PassageType::kSunken);
    // Sectors 2 and 4 are the recesses on either side of the lift. Each takes the floor of its
    // room and a ceiling 6 above that.
    EXPECT_EQ(Altitudes(2), std::pair(2.0, -4.0));
    EXPECT_EQ(Altitudes(4), std::pair(-4.0, -10.0));
    EXPECT_EQ(TopOf({3, 0}) + TopOf({4, 3}), "IWCOMWAL.BMTOP.BM");
    EXPECT_EQ(sectors[3].m_pWalls[0].m_nFlags1, 16);
    EXPECT_EQ(sectors[1].m_pWalls[1].m_top.m_dOffsetY, -10);
    ExpectSound();
}

TEST_F(ShapesTest, SizesThatWouldInvertTheGeometryChangeNothing) {
    FacingRooms();
    // With items on the hall's walls, a command that split a wall before refusing would also show
    // up in the logic.
    NameWithLogic(0, "hall");
    document.m_bGrid = true;
    document.m_nGridZoom = 0;
    const CDataProject before = document.m_pProject;
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"width",
         [&] {
             editor.CreateDoor({8, 16}, PassageType::kSunken);
         }},
        {"width",
         [&] {
             editor.CreateDoor({-2, 8}, PassageType::kSimple);
         }},
        {"height",
         [&] {
             editor.CreateStaircase({8, 8, 0}, 3);
         }},
        {"height",
         [&] {
             editor.CreateElevator({8, 8, -1}, PassageType::kSunken);
         }},
        {"too coarse",
         [&] {
             editor.CreateDoor({8, 8, 8, true}, PassageType::kSimple);
         }},
        {"too coarse", [&] { editor.CreatePolygon({.snap = true}); }},
        {"too coarse", [&] { editor.CreateCylinder({.snap = true}); }},
        {"negative", [&] { editor.CreateCylinder({.inner_radius = -5}); }},
        {"face each other", [&] {
             // These walls are on the far sides of the rooms. The case comes last because it
             // changes the selection that the others rely on.
             Choose(EditMode::kWall, {{0, 0}, {1, 2}});
             editor.CreateElevator({8, 8}, PassageType::kSimple);
         }}};
    // All refusals run on the same project before it is compared, so a failure below does not tell
    // which command caused it.
    for (const auto& [words, build] : refusals) EXPECT_THAT(ErrorOf(build), HasSubstr(words));
    EXPECT_EQ(level, before.m_pLevel);
    EXPECT_EQ(document.Inf(), before.m_pInf);
    EXPECT_FALSE(document.IsModified());
}

}  // namespace
}  // namespace df::skarn
