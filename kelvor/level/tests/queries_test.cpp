/*
 * Checks the conversion between map and screen, the searches for the item nearest to a point, and
 * the placing of objects in sectors. The levels are grids of square rooms with sides of 16 units,
 * whose walls 0 to 3 are the left, upper, right and lower one, so the expected numbers can be
 * worked out by hand. Some cases cut or spoil the links between rooms, because the searches must
 * cope with those too.
 */
#include "kelvor/level/queries.h"

#include <gmock/gmock.h>

#include "kelvor/level/layering.h"
#include "kelvor/level/transforms.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

TEST(Transforms, RoundHalvesToEvenAndClampFarPoints) {
    const EditState view{.Zoom = 2, .MapCenterX = 100, .MapCenterZ = -50, .ScreenCenterX = 320, .ScreenCenterY = 240};
    // (101.25 - 100) * 2 + 320 = 322.5 goes down to the even 322, while 101.75 gives 323.5 and
    // goes up to 324.
    EXPECT_EQ(MapToScreenX(view, 101.25), 322);
    EXPECT_EQ(MapToScreenX(view, 101.75), 324);
    EXPECT_EQ(MapToScreenY(view, -40), 220);
    EXPECT_EQ(ScreenToMapX(view, 324), 102.0);
    EXPECT_EQ(ScreenToMapZ(view, 220), -40.0);
    EXPECT_EQ(MapToScreenX(view, 1e30), kFarthestPixel);
    EXPECT_EQ(MapToScreenY(view, 1e30), -kFarthestPixel);
}

TEST(Queries, FindTheSectorAndWallUnderAPoint) {
    const Level level = GridLevel(2, 1);
    // The point 15, 8 is one unit from the right wall of room 0, and 17, 8 one unit from the left
    // wall of room 1. At 8, 8 all four walls are equally far and the last one wins. The points
    // outside the rooms find no wall, however near one is.
    const std::tuple<double, double, std::optional<SectorItem>> cases[] = {
        {15, 8, SectorItem{0, 2}}, {17, 8, SectorItem{1, 0}}, {8, 15, SectorItem{0, 1}},
        {8, 8, SectorItem{0, 3}},  {-1, 8, std::nullopt},     {8, 17, std::nullopt},
    };
    for (const auto& [x, z, wall] : cases) EXPECT_EQ(GetNearestWL(level, 0, x, z), wall) << x << ", " << z;
    EXPECT_EQ(GetNearestSC(level, 1, 8, 8), std::nullopt);
}

// Rooms that touch but are not adjoined yet meet the ray at the same distance through their shared edge.
TEST(Queries, TheRoomThatHoldsThePointWinsATieWithAnUnadjoinedNeighbour) {
    for (const bool adjoined : {false, true}) {
        Level level = GridLevel(3, 3);
        if (!adjoined) {
            for (TSECTOR& sector : level.SectorList) {
                for (TWALL& wall : sector.Walls) wall.Adjoin = wall.Mirror = wall.Walk = kNone;
            }
        }
        for (int number = 0; number < 9; ++number) {
            const double x = 16 * (number % 3);
            const double z = 16 * (number / 3);
            // The first point is 5 units from the right wall and the second 4 from the upper one,
            // so in the inner rooms the nearest wall is an edge shared with a neighbour.
            for (const auto& [dx, dz] : {std::pair(11.0, 8.0), std::pair(5.0, 12.0)}) {
                EXPECT_EQ(GetNearestSC(level, 0, x + dx, z + dz), number)
                    << adjoined << ": " << x + dx << ", " << z + dz;
            }
        }
        EXPECT_EQ(GetNearestSC(level, 0, 49, 8), std::nullopt);
        EXPECT_EQ(GetNearestWL(level, 0, 11, 8), (SectorItem{0, 2}));
    }
}

TEST(Queries, FindTheFirstOfTheNearestVerticesWithinReach) {
    const Level level = GridLevel(2, 1);
    // Vertex 3 of room 0 and vertex 0 of room 1 both lie at 16, 0. The lower sector wins, and the
    // search for another vertex skips just the one it is given.
    EXPECT_EQ(GetNearestVX(level, 0, 16, 0), (SectorItem{0, 3}));
    EXPECT_EQ(GetNearestOtherVX(level, 0, 16, 0, {0, 3}), (SectorItem{1, 0}));
    EXPECT_EQ(GetNearestVX(level, 0, -316, 0), (SectorItem{0, 0}));
    EXPECT_EQ(GetNearestVX(level, 0, -317, 0), std::nullopt);
    // Wall 3 closes the outline: it runs from vertex 3 back to vertex 0.
    EXPECT_EQ(GetWLfromRightVX(level.SectorList[0], 0), 3);
}

TEST(Queries, FindOnlyObjectsThatAreShown) {
    Level level = GridLevel(1, 1);
    level.ObjectList.push_back({.X = 100, .Diff = 3});
    // No room is on layer 5, yet the object without a sector is found there, 92 units away. The
    // object at 8, 8 belongs to a room on layer 0 and is passed over.
    EXPECT_EQ(GetNearestOB(level, 5, Difficulty::kHard, 8, 8), 1);
    EXPECT_EQ(GetNearestOB(level, 5, Difficulty::kEasy, 8, 8), std::nullopt);
    EXPECT_EQ(GetNearestOB(level, 0, Difficulty::kAll, 8, 8), 0);
}

TEST(Queries, FollowNoNumberThatPointsAtNothing) {
    Level level = GridLevel(1, 1);
    level.SectorList[0].Walls[0].Adjoin = 77;
    level.SectorList[0].Walls[2].LeftVx = -9;
    level.ObjectList[0].Sec = 77;
    EXPECT_EQ(GetNearestSC(level, 0, -1, 8), std::nullopt);
    // The right wall is nearer, 1 unit against 2, but its left vertex does not exist, so it is
    // skipped.
    EXPECT_EQ(GetNearestWL(level, 0, 15, 2), (SectorItem{0, 3}));
    EXPECT_EQ(GetNearestOB(level, 0, Difficulty::kAll, 8, 8), 0);
}

TEST(Layering, PlacesUnplacedObjectsOnTheLowestLayerThatEnclosesThem) {
    Level level{.SectorList = {Room(0, 0), Room(0, 0)}};
    level.SectorList[0].Layer = 2;
    level.SectorList[0].CeilingAlt = 32;
    level.SectorList[1].Layer = -1;
    level.ObjectList = {{.X = 8, .Y = 33, .Z = 8}, {.Sec = 0, .X = 99}};
    LayerUnplacedObjects(level);
    EXPECT_FALSE(level.Modified);

    level.ObjectList.insert(level.ObjectList.end(), {{.X = 8, .Y = 16, .Z = 8}, {.X = 8, .Y = 17, .Z = 8}});
    LayerUnplacedObjects(level);
    const auto in = [](int sector) { return testing::Field(&TOB::Sec, sector); };
    // The first object is above both ceilings and stays unplaced; the second keeps its sector
    // although X 99 is outside. Height 16 still counts as inside room 1, which wins with layer -1
    // over 2. At 17 just room 0, with its ceiling at 32, encloses the object.
    EXPECT_THAT(level.ObjectList, testing::ElementsAre(in(kNone), in(0), in(1), in(0)));
    EXPECT_TRUE(level.Modified);
}

TEST(Layering, PlacesEachObjectInItsRoomWhenTheRoomsAreNotAdjoined) {
    Level level;
    for (int number = 0; number < 9; ++number) {
        level.SectorList.push_back(Room(16 * (number % 3), 16 * (number / 3)));
        level.ObjectList.push_back({.X = 16 * (number % 3) + 11.0, .Z = 16 * (number / 3) + 8.0});
    }
    LayerUnplacedObjects(level);
    for (int number = 0; number < 9; ++number) EXPECT_EQ(level.ObjectList[number].Sec, number);
}

}  // namespace
}  // namespace df::kelvor
