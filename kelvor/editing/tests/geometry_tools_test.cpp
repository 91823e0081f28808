/*
 * Tests the tools that reshape a level: creating polygons, stitching and distributing values, and
 * scaling, rotating and flipping a selection. The aliases of the common fixture only give each
 * group its own suite name. Most tests compare coordinates as text and then check the links,
 * because moving a sector can both break adjoins and bring new walls together.
 */
#include "kelvor/editing/deformations.h"
#include "kelvor/editing/polygon.h"
#include "kelvor/editing/stitching.h"
#include "kelvor/editing/tests/editing_fixture.h"
#include "kelvor/level/queries.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using Polygons = EditingTest;

TEST_F(Polygons, ASectorRunsClockwiseAndAGapTheOtherWay) {
    // The two Light values reveal which wall the new ones are modelled on: here the current wall,
    // number 1.
    Wall(1, 0).Light = 3;
    Wall(1, 1).Light = 5;
    edit.CurWL = 1;
    // Four corners at distance 64 from 0,0.
    CreatePolygon(level, edit, {4, 64, 0, 0}, PolygonForm::kSector, 1);
    EXPECT_EQ(Corners(3), "0,-64 -64,0 0,64 64,0");
    EXPECT_TRUE(edit.CurSC == 3 && Wall(3, 3).Light == 5 && level.Modified);

    // Sector 1 has no wall 9, and the gap then takes its Light from wall 0.
    edit.CurWL = 9;
    CreatePolygon(level, edit, {4, 2, 24, 8}, PolygonForm::kGap, 1);
    // The gap's corners follow those of the room, and run against the direction of the outer
    // walls.
    EXPECT_EQ(Corners(1), "16,0 16,16 32,16 32,0 26,8 24,10 22,8 24,6");
    EXPECT_TRUE(edit.CurSC == 1 && Wall(1, 7).Light == 3);
    EXPECT_EQ(LinkOf(1, 7), kUnlinked);
}

TEST_F(Polygons, ASubsectorFillsItsOwnGapUnderAnEqualOne) {
    // Both heptagons have the same coordinates, so position alone cannot tell whose gap a
    // subsector belongs to.
    for (const int outer : {0, 1}) CreatePolygon(level, edit, {7, 3.3, 8.1, 8}, PolygonForm::kSubsector, outer);
    for (int wall = 0; wall < 7; ++wall) {
        EXPECT_EQ(Meeting({3, wall}).value().sector, 0);
        EXPECT_EQ(Meeting({4, wall}).value().sector, 1);
    }
}

using Stitching = EditingTest;

TEST_F(Stitching, FollowsTheOrderOfSelectionOnTheChosenTextures) {
    // The selected walls are 30, 10 and 20 long by sector number, which makes 10, 20, 30 in the
    // order of selection.
    level.SectorList = {Room(0, 0, 30), Room(0, 0, 10), Room(0, 0, 20)};
    Sector(2).FloorAlt = 8;
    Wall(1, 1).BotTx = {"BOT.BM", 1, 2};
    edit.WLMultis = {{1, 1}, {2, 1}, {0, 1}};
    const auto offsets = [&](TTEXTURE TWALL::*texture, Real48 TTEXTURE::*axis) {
        return std::vector<double>{Wall(1, 1).*texture.*axis, Wall(2, 1).*texture.*axis, Wall(0, 1).*texture.*axis};
    };

    // Each call chooses other textures, so an offset that changes on a texture not chosen shows up
    // below.
    StitchHorizontalFromStart(level, edit, {.bot = true});
    StitchHorizontalToEnd(level, edit, {.mid = true});
    StitchVertical(level, edit, {.top = true, .bot = true});
    EXPECT_THAT(offsets(&TWALL::BotTx, &TTEXTURE::OffsX), ElementsAre(1, 11, 31));
    // The last wall stays at 0; the one before lies its own length of 20 lower, and the first
    // another 10.
    EXPECT_THAT(offsets(&TWALL::MidTx, &TTEXTURE::OffsX), ElementsAre(-30, -20, 0));
    EXPECT_THAT(offsets(&TWALL::TopTx, &TTEXTURE::OffsX), ElementsAre(0, 0, 0));
    EXPECT_THAT(offsets(&TWALL::BotTx, &TTEXTURE::OffsY), ElementsAre(2, 10, 2));
    EXPECT_THAT(offsets(&TWALL::MidTx, &TTEXTURE::OffsY), ElementsAre(0, 0, 0));
}

TEST_F(Stitching, DistributionRoundsHalvesToEvenAndNeedsThreeSectors) {
    level = GridLevel(5, 1);
    Sector(4).FloorAlt = Sector(4).CeilingAlt = 40;
    Sector(4).Ambient = 22;
    // Two sectors and one wall are each one short of the minimum, so neither call may mark the
    // level as modified.
    edit.SCMultis = {0, 4};
    edit.WLMultis = {{0, 0}};
    DistributeSectors(level, edit, {.floors = true});
    StitchVertical(level, edit, {.mid = true});
    EXPECT_FALSE(level.Modified);

    // Steps follow this order and not the sector numbers: sector 3 comes second and gets the first
    // step, 10 of 40.
    edit.SCMultis = {0, 3, 2, 1, 4};
    DistributeSectors(level, edit, {.floors = true, .ambient = true});
    EXPECT_THAT((std::vector<double>{Sector(3).FloorAlt, Sector(2).FloorAlt, Sector(1).FloorAlt, Sector(1).CeilingAlt}),
                ElementsAre(10, 20, 30, 16));
    // Ambient climbs from 20 to 22 in steps of 0.5, so the exact rises 0.5, 1 and 1.5 round to 0,
    // 1 and 2.
    EXPECT_THAT((std::vector{Sector(3).Ambient, Sector(2).Ambient, Sector(1).Ambient}), ElementsAre(20, 21, 22));
    EXPECT_TRUE(level.Modified);
}

using Deformations = EditingTest;

TEST_F(Deformations, MoveEachPointOfTheModeOnceAndLeaveNeighboursBehind) {
    const struct {
        Mode mode;
        const char* corners;
    } cases[] = {{Mode::kSectors, "16,0 16,32 48,32 48,0"},
                 {Mode::kWalls, "16,0 16,16 48,16 48,-16"},
                 {Mode::kVertices, "16,0 0,32 32,16 32,0"},
                 {Mode::kObjects, "16,0 16,16 32,16 32,0"}};
    // Current item and multiselection overlap on purpose: sector 1 is in both, and walls 1 and 2
    // share the corner 32,16. Scaled twice about 16,16, that corner would reach 80 instead of 48.
    // Vertex {8, 8} does not exist and is passed over.
    edit = {.CurSC = 1, .CurWL = 1, .CurVX = 3, .SCMultis = {1}, .WLMultis = {{1, 2}}, .VXMultis = {{1, 1}, {8, 8}}};
    for (const auto& [mode, corners] : cases) {
        level = GridLevel(3, 1);
        edit.MapMode = mode;
        EXPECT_TRUE(ScaleSelection(level, edit, 2));
        EXPECT_EQ(Corners(1), corners);
        // Adjoined rooms have vertices of their own, so the neighbour stays where it was and the
        // link survives the gap between them.
        EXPECT_EQ(Corners(2), "32,0 32,16 48,16 48,0");
        EXPECT_EQ(LinkOf(1, 2), "2 0 2");
    }
}

TEST_F(Deformations, ChangeNothingWhenAResultCannotBeHeld) {
    // The corners at 16 would land at 1.6e39. The whole change is refused, even for corners at 0
    // that would still fit.
    EXPECT_FALSE(ScaleSelection(level, edit, 1e38));
    EXPECT_EQ(Corners(0), "0,0 0,16 16,16 16,0");
    EXPECT_FALSE(level.Modified);
}

TEST_F(Deformations, HeadingsFollowAndStayWithinAFullTurn) {
    edit.MapMode = Mode::kObjects;
    edit.OBMultis = {1};
    // Object 0 is the centre and object 1 lies 4 east and 1 north of it. Both are rebuilt for each
    // case, so the turns do not add up.
    const auto after = [&](double yaw, const auto& deform) {
        level.ObjectList = {{.X = 10, .Z = 10}, {.X = 14, .Z = 11, .Yaw = yaw}};
        deform();
        const TOB& object = level.ObjectList[1];
        return Fixed(object.X, 0) + ',' + Fixed(object.Z, 0) + ' ' + Fixed(object.Yaw, 2);
    };
    // A turn lowers the yaw by its angle: 300 - 270 = 30.
    EXPECT_EQ(after(300, [&] { RotateSelection(level, edit, 270, true); }), "11,6 30.00");
    // 10 - 810 is -800, and three full turns bring it to 280.
    EXPECT_EQ(after(10, [&] { RotateSelection(level, edit, 810, true); }), "9,14 280.00");
    EXPECT_EQ(after(10, [&] { RotateSelection(level, edit, -810, true); }), "11,6 100.00");
    // The yaw would be 359.999, which two decimals would show as 360.00, yet a full turn has to
    // read as 0.
    EXPECT_EQ(after(0, [&] { RotateSelection(level, edit, 0.001, true); }), "14,11 0.00");
    EXPECT_EQ(after(10, [&] { RotateSelection(level, edit, 90, false); }), "9,14 10.00");
    // Mirrored east to west, a yaw becomes 360 minus itself; north to south it becomes 180 minus
    // itself, so 200 gives -20, or 340.
    EXPECT_EQ(after(30, [&] { FlipSelection(level, edit, Flip::kHorizontal, true); }), "6,11 330.00");
    EXPECT_EQ(after(0, [&] { FlipSelection(level, edit, Flip::kHorizontal, true); }), "6,11 0.00");
    EXPECT_EQ(after(200, [&] { FlipSelection(level, edit, Flip::kVertical, true); }), "14,9 340.00");
    EXPECT_EQ(after(200, [&] { FlipSelection(level, edit, Flip::kVertical, false); }), "14,9 200.00");
}

TEST_F(Deformations, AFlipKeepsAttributesOnTheirEdgesInAnyOrderOfWalls) {
    level.SectorList = {Room(0, 0, 40)};
    CreatePolygonGap(level, edit, {5, 3, 8, 8}, 0);
    // Walls 0 to 3 are the room and 4 to 8 the gap, so this mixes the two loops in the list.
    std::swap(Wall(0, 0), Wall(0, 6));
    std::swap(Wall(0, 1), Wall(0, 3));
    // Light serves as a name tag that tells below which old wall each new one came from.
    for (int wall = 0; wall < 9; ++wall) Wall(0, wall).Light = wall;
    const Level before = level;

    FlipSelection(level, edit, Flip::kHorizontal, true);
    for (int wall = 0; wall < 9; ++wall) {
        // Negating x alone would reverse the direction of the loops, so the ends of each wall must
        // change places as well.
        const WallLine was = *LineAt(before, {0, Wall(0, wall).Light});
        EXPECT_EQ(LineAt(level, {0, wall}), (WallLine{-was.x2, was.z2, -was.x1, was.z1})) << wall;
    }
    EXPECT_EQ(GetNearestSC(level, 0, -30, 8), 0);
    // This point lies in the mirrored gap, so no sector may claim it.
    EXPECT_EQ(GetNearestSC(level, 0, -8, 8.5), std::nullopt);
}

TEST_F(Deformations, AFlipAdjoinsWhatMeetsAfterwardsAndStealsNothing) {
    level = GridLevel(4, 1);
    level.SectorList.push_back(Room(0, -16));
    level.SectorList.push_back(Room(0, -32));
    // Sector 5 already has a partner on the edge that room 0 will reach.
    Link(level, {4, 3}, {5, 1});
    level.SectorList.push_back(Room(16, -32));
    // Together with the current sector 0, three of the four rooms in the row are flipped.
    edit.SCMultis = {1, 2};

    FlipSelection(level, edit, Flip::kVertical, true);
    EXPECT_EQ(Corners(0), "16,0 16,-16 0,-16 0,0");
    EXPECT_EQ(Meeting({0, 0}), (SectorItem{1, 2}));
    EXPECT_EQ(Meeting({1, 0}), (SectorItem{2, 2}));
    // Room 3 stayed behind, so both sides of that former adjoin have to be freed.
    EXPECT_EQ(LinkOf(2, 0), kUnlinked);
    EXPECT_EQ(LinkOf(3, 0), kUnlinked);
    EXPECT_EQ(Meeting({1, 1}), (SectorItem{6, 1}));
    // Here room 0 meets sector 5, whose wall is taken, and it has to go without.
    EXPECT_EQ(LinkOf(0, 1), kUnlinked);
    EXPECT_EQ(Meeting({4, 3}), (SectorItem{5, 1}));
}

TEST_F(Deformations, AnOpenSectorIsOnlyMirrored) {
    // Without its last wall the sector has no closed loop. Its corners then keep their order, and
    // its link stays although the rooms no longer touch.
    Sector(0).Walls.pop_back();
    FlipSelection(level, edit, Flip::kHorizontal, true);
    EXPECT_EQ(Corners(0), "0,0 0,16 -16,16 -16,0");
    EXPECT_EQ(LinkOf(0, 2), "1 0 1");
}

}  // namespace
}  // namespace df::kelvor
