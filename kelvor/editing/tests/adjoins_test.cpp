/*
 * Tests linking walls that run along the same edge in opposite directions, and freeing them again.
 * Small hand-made cases check exact matching, invalid numbers and links that another wall has
 * taken over. The last test compares the bulk function with a plain scan over a crowded random
 * level.
 */
#include <random>

#include "kelvor/editing/tests/editing_fixture.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using Adjoins = EditingTest;

TEST_F(Adjoins, NeedExactlyTheSamePoints) {
    // Sector 1 misses the edge by 0.01, while sector 2 lies exactly on it.
    level.SectorList = {Room(0, 0), Room(16.01, 0), Room(16, 0)};
    EXPECT_FALSE(MakeAdjoin(level, {1, 0}));
    EXPECT_FALSE(level.Modified);

    EXPECT_TRUE(MakeAdjoin(level, {0, 2}));
    EXPECT_EQ(LinkOf(0, 2), "2 0 2");
    EXPECT_EQ(LinkOf(2, 0), "0 2 0");
    EXPECT_TRUE(level.Modified);
    EXPECT_FALSE(MakeAdjoin(level, {0, 2}));
}

TEST_F(Adjoins, AWallWithoutLengthOrVerticesMeetsNothing) {
    Sector(0).Vertices[1] = Sector(0).Vertices[0];
    // No such vertex exists, just as there is no sector 7 in the selection below.
    Wall(2, 2).LeftVx = 99;
    edit.WLMultis = {{0, 0}, {2, 2}, {7, 0}};
    EXPECT_EQ(MultiMakeAdjoin(level, edit), 0);
    EXPECT_EQ(LinkOf(0, 0), kUnlinked);
}

TEST_F(Adjoins, UnAdjoinSparesAMirrorThatWasTakenByAnotherWall) {
    // This copy of room 0 takes over the mirror in room 1, while the wall of room 0 keeps its
    // one-sided link.
    level.SectorList.push_back(Room(0, 0));
    EXPECT_TRUE(MakeAdjoin(level, {3, 2}));
    EXPECT_EQ(LinkOf(0, 2), "1 0 1");

    EXPECT_TRUE(UnAdjoin(level, {0, 2}, prompter));
    EXPECT_EQ(LinkOf(0, 2), kUnlinked);
    EXPECT_EQ(Meeting({1, 0}), (SectorItem{3, 2}));
}

TEST_F(Adjoins, UnAdjoinReportsLinksToNothingAndGoesOn) {
    Wall(0, 0).Adjoin = 3;
    Wall(0, 2).Mirror = 4;
    // Only the pair {1, 2} and {2, 0} counts: its second wall is already free when its turn comes.
    edit.WLMultis = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 0}};
    EXPECT_EQ(MultiUnAdjoin(level, edit, prompter), 1);
    EXPECT_THAT(prompter.texts,
                ElementsAre("Invalid Adjoin found in SC : 0 WL : 0", "Invalid Mirror found in SC : 0 WL : 2"));
    EXPECT_EQ(LinkOf(0, 2), "1 4 1");
    EXPECT_EQ(LinkOf(2, 0), kUnlinked);
}

// The slow reference: the first wall with the reversed line wins, even if it already has a
// partner.
bool AdjoinByScan(Level& level, SectorItem wall) {
    if (WallAt(level, wall)->Adjoin != kNone) return false;
    const WallLine line = *LineAt(level, wall);
    for (const SectorItem other : AllWalls(level)) {
        if (LineAt(level, other) != WallLine{line.x2, line.z2, line.x1, line.z1}) continue;
        Link(level, wall, other);
        return true;
    }
    return false;
}

TEST_F(Adjoins, ManyAtOnceEqualAScanForEachEvenAmongOverlappingRooms) {
    std::mt19937 random(5);
    level.SectorList.clear();
    // There are 36 possible places for 60 rooms, so some must coincide.
    for (int i = 0; i < 60; ++i) {
        const double x = 16 * (random() % 6);
        level.SectorList.push_back(Room(x - 48, 16 * (random() % 6)));
    }
    std::vector<SectorItem> walls = AllWalls(level);
    std::ranges::shuffle(walls, random);

    Level scanned = level;
    int made = 0;
    for (const SectorItem wall : walls) made += AdjoinByScan(scanned, wall) ? 1 : 0;
    // Guards against two results that agree only because hardly anything was linked.
    EXPECT_GT(made, 50);
    EXPECT_EQ(MakeAdjoins(level, walls), made);
    EXPECT_TRUE(level.SectorList == scanned.SectorList);
}

}  // namespace
}  // namespace df::kelvor
