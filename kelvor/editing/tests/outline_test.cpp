/*
 * Tests editing of sector outlines: finding closed loops, extruding, splitting and deleting walls,
 * deleting vertices and closing an open sector. Inserting or removing an item shifts the numbers
 * after it, so the tests check that edges, mirrors, selections and current items still refer to
 * the same things. The scripted prompter records questions and messages, whose texts and order are
 * part of what is expected.
 */
#include "kelvor/editing/outline.h"

#include "kelvor/editing/cycles.h"
#include "kelvor/editing/polygon.h"
#include "kelvor/editing/tests/editing_fixture.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Outline = EditingTest;

TEST_F(Outline, CyclesAreTheClosedLoopsInWhateverOrderTheyAreListed) {
    CreatePolygonGap(level, edit, {3, 2, 8, 8}, 0);
    std::ranges::reverse(Sector(0).Walls);
    // Reversing the list and swapping the ends leaves the same two loops, now with the gap as
    // walls 0 to 2.
    for (TWALL& wall : Sector(0).Walls) std::swap(wall.LeftVx, wall.RightVx);
    EXPECT_THAT(WallCycles(Sector(0)), ElementsAre(WallCycle{3, 4, 5, 6}, WallCycle{0, 1, 2}));
    EXPECT_EQ(NumberWallCycles(Sector(0)), 2);
    // Cycles are numbered from 1, so 2 is the gap with its three walls.
    EXPECT_EQ(CountCycleWalls(Sector(0), 2), 3);

    // One end without a vertex voids the numbering, and all seven walls then count under 0.
    Wall(0, 0).RightVx = 99;
    EXPECT_EQ(NumberWallCycles(Sector(0)), 0);
    EXPECT_EQ(CountCycleWalls(Sector(0), 0), 7);
}

TEST_F(Outline, ExtrusionBuildsAPlainRoomBehindAFreeWall) {
    Sector(0).Name = "door1";
    // The new room is to inherit the plain flag 1 but none of the three special ones.
    Sector(0).Flag1 = kDoorFlag | kExplodingFlag | kSecretFlag | 1;
    Wall(0, 1).MidTx = {"NORTH.BM", 3, 4, 5};
    Wall(0, 1).SignTx = {"SIGN.BM"};
    // Wall 2 leads into the next room, so the extrusion is refused without a question.
    EXPECT_FALSE(ExtrudeWall(workspace, {0, 2}, prompter));
    EXPECT_TRUE(ExtrudeWall(workspace, {0, 1}, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("CANNOT EXTRUDE ADJOINED WALL !", "Confirm EXTRUDE WALL ?"));

    EXPECT_EQ(edit.CurSC, 3);
    // The new room is 4 deep, and its first wall runs back along the extruded one so that the two
    // can adjoin.
    EXPECT_EQ(Corners(3), "16,16 0,16 0,20 16,20");
    EXPECT_EQ(Meeting({0, 1}), (SectorItem{3, 0}));
    EXPECT_TRUE(Sector(3).Name.empty() && Sector(3).Flag1 == 1 && Sector(3).CeilingAlt == 16);
    // The texture name is passed on, while its offsets 3, 4 and 5 are not.
    EXPECT_EQ(Wall(3, 2).MidTx, TTEXTURE{"NORTH.BM"});
    EXPECT_EQ(Wall(3, 2).SignTx, TTEXTURE{});
}

TEST_F(Outline, ASplitKeepsTheTextureRunningAndEveryNumberOnItsItem) {
    Wall(0, 1).TopTx.OffsX = 1;
    Wall(0, 1).SignTx = {"SIGN.BM"};
    Wall(0, 1).InfClasses = {{.SubClass = "switch1"}};
    edit.WLMultis = {{0, 3}, {0, 0}, {1, 3}};
    edit.VXMultis = {{0, 2}, {0, 1}};

    EXPECT_TRUE(InsertVertex(workspace, {0, 1}, prompter));
    // Wall 1 from 0,16 to 16,16 is cut in the middle, at 8,16.
    EXPECT_EQ(Corners(0), "0,0 0,16 8,16 16,16 16,0");
    EXPECT_EQ(Edges(0), "0>1 1>2 2>3 3>4 4>0");
    EXPECT_TRUE(Wall(0, 1).TopTx.OffsX == 1 && Wall(0, 1).SignTx.Name.empty() && Wall(0, 1).InfClasses.empty());
    // The second half starts 8 further along, so its offset is 1 + 8 = 9. It also receives the
    // sign and the INF classes.
    EXPECT_TRUE(Wall(0, 2).TopTx.OffsX == 9 && Wall(0, 2).InfClasses.size() == 1);
    EXPECT_EQ(Meeting({1, 0}), (SectorItem{0, 3}));
    // Numbers after the cut move up by one: wall 3 becomes 4 and vertex 2 becomes 3, but sector 1
    // is not affected.
    EXPECT_THAT(edit.WLMultis, ElementsAre(SectorItem{0, 4}, SectorItem{0, 0}, SectorItem{1, 3}));
    EXPECT_THAT(edit.VXMultis, ElementsAre(SectorItem{0, 3}, SectorItem{0, 1}));
}

TEST_F(Outline, ASplitPairsTheHalvesWithTheirMirrorsNotWithWallsOfAnotherLayer) {
    // These two rooms lie exactly over rooms 0 and 1, so only the existing mirror tells which wall
    // to halve with which.
    level.SectorList.push_back(Room(0, 0));
    level.SectorList.push_back(Room(16, 0));
    Link(level, {3, 2}, {4, 0});
    for (const int west : {0, 3}) EXPECT_TRUE(SplitWall(workspace, {west, 2}, prompter));
    for (const int west : {0, 3}) {
        // Partners run in opposite directions, so the first half on one side meets the second half
        // on the other.
        EXPECT_EQ(Meeting({west, 2}), (SectorItem{west + 1, 1}));
        EXPECT_EQ(Meeting({west, 3}), (SectorItem{west + 1, 0}));
    }
}

TEST_F(Outline, AMirrorInTheSameSectorIsHalvedToo) {
    for (const int split : {0, 2}) {
        // A room of no width puts walls 0 and 2 on one line, where they can adjoin each other.
        level.SectorList = {Room(0, 0, 0, 16)};
        Link(level, {0, 0}, {0, 2});
        edit.CurWL = split;
        const WallLine before = *LineAt(level, {0, split});
        EXPECT_TRUE(SplitWall(workspace, {0, split}, prompter));
        EXPECT_EQ(Corners(0), "0,0 0,8 0,16 0,16 0,8 0,0");
        EXPECT_EQ(Meeting({0, 0}), (SectorItem{0, 4}));
        EXPECT_EQ(Meeting({0, 1}), (SectorItem{0, 3}));
        // Inserting a wall before the current one shifts it: after splitting wall 2, its first
        // half is number 3.
        EXPECT_EQ(LineAt(level, {0, edit.CurWL}), (WallLine{0, before.z1, 0, 8}));
    }
}

TEST_F(Outline, LinksToNothingAreNotFollowed) {
    Wall(0, 0).Adjoin = 40;
    // Wall 3 now ends at a vertex that does not exist, so it has no middle and cannot be split or
    // extruded.
    Wall(0, 3).RightVx = 40;
    EXPECT_FALSE(SplitWall(workspace, {0, 3}, prompter) || ExtrudeWall(workspace, {0, 3}, prompter));
    EXPECT_FALSE(DeleteWall(workspace, {0, kNone}, prompter) || DeleteVertex(workspace, {9, 0}, prompter));
    // The bad adjoin does not prevent the split; it is only reported afterwards.
    EXPECT_TRUE(SplitWall(workspace, {0, 0}, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("Confirm SPLIT WALL ?", HasSubstr("Invalid Adjoin")));
    // The missing vertex 40 is renumbered like any other above the cut, to 41.
    EXPECT_EQ(Edges(0), "0>1 1>2 2>3 3>4 4>41");
}

TEST_F(Outline, DeletingAVertexJoinsItsWallsAndFreesThem) {
    edit.WLMultis = {{1, 0}, {1, 2}};
    edit.VXMultis = {{1, 3}, {1, 1}};
    edit.CurVX = 1;
    // Walls 0 and 1 met at this corner and become one diagonal, which no longer matches room 0.
    EXPECT_TRUE(DeleteVertex(workspace, {1, 1}, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("Confirm WALL DELETE ?"));
    EXPECT_EQ(Corners(1), "16,0 32,16 32,0");
    EXPECT_EQ(Edges(1), "0>1 1>2 2>0");
    EXPECT_EQ(LinkOf(0, 2), kUnlinked);
    EXPECT_EQ(Meeting({2, 0}), (SectorItem{1, 1}));
    // The selected wall 0 vanishes with the corner, and wall 2 is now number 1.
    EXPECT_THAT(edit.WLMultis, ElementsAre(SectorItem{1, 1}));
    EXPECT_THAT(edit.VXMultis, ElementsAre(SectorItem{1, 2}));
    EXPECT_EQ(edit.CurVX, 0);
}

TEST_F(Outline, AWallOfATriangleTakesItsGapOrItsSectorWithIt) {
    level.SectorList.resize(1);
    level.SectorList[0] = Room(0, 0);
    // The triangle is both a gap in sector 0, with walls 4 to 6, and sector 1, which fills it.
    CreatePolygon(level, edit, {3, 2, 4, 4}, PolygonForm::kSubsector, 0);
    CreatePolygonGap(level, edit, {4, 2, 10, 10}, 0);
    // This silences only the plain question; those about whole cycles and sectors are still asked.
    workspace.settings.ConfirmWallDelete = false;

    // Two walls cannot enclose anything, so the whole triangle goes, and the square gap moves down
    // to wall and vertex 4.
    EXPECT_TRUE(DeleteWall(workspace, {0, 5}, prompter));
    EXPECT_EQ(Corners(0), "0,0 0,16 16,16 16,0 12,10 10,12 8,10 10,8");
    EXPECT_EQ(Edges(0), "0>1 1>2 2>3 3>0 4>5 5>6 6>7 7>4");
    EXPECT_EQ(LinkOf(1, 0), kUnlinked);
    EXPECT_TRUE(DeleteWall(workspace, {1, 0}, prompter));
    // The outer loop of four shrinks to a triangle, so the next deletion would take the last
    // sector and is refused.
    EXPECT_TRUE(DeleteWall(workspace, {0, 0}, prompter));
    EXPECT_FALSE(DeleteWall(workspace, {0, 0}, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("Delete CYCLE ?"), HasSubstr("IN A SECTOR - Delete SECTOR ?"),
                                            HasSubstr("PRIMARY CYCLE"), "YOU CANNOT DELETE ALL SECTORS !"));
}

TEST_F(Outline, TheEndOfAnOpenChainLosesOnlyItsOwnVertex) {
    level.SectorList = {Room(0, 0)};
    CreatePolygonGap(level, edit, {4, 2, 8, 8}, 0);
    // The cycles are numbered while the gap is still closed, so its walls carry numbers from
    // before the break.
    NumberWallCycles(Sector(0));
    Sector(0).Walls.pop_back();

    // The first attempt stops at the warning. The second repeats it and goes on to the
    // confirmation.
    prompter.answers = {Answer::kNo};
    EXPECT_FALSE(DeleteWall(workspace, {0, 6}, prompter));
    EXPECT_TRUE(DeleteWall(workspace, {0, 6}, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("isn't COMPLETE"), HasSubstr("isn't"), "Confirm WALL DELETE ?"));
    // Only the loose end at 8,6 is gone; the vertex shared with wall 5 has to stay.
    EXPECT_EQ(Corners(0), "0,0 0,16 16,16 16,0 10,8 8,10 6,8");
    EXPECT_EQ(Edges(0), "0>1 1>2 2>3 3>0 4>5 5>6");
}

TEST_F(Outline, ClosingRestoresAnyMissingWallLikeTheOneThatFollowsIt) {
    for (int missing = 0; missing < 4; ++missing) {
        const int next = (missing + 1) % 4;
        level.SectorList = {Room(0, 0)};
        Wall(0, next).Light = 7;
        Sector(0).Walls.erase(Sector(0).Walls.begin() + missing);
        EXPECT_TRUE(CloseSector(level, 0, prompter));
        // The restored wall goes to the end of the list whichever was missing: without wall 1 it
        // runs from 1 to 2 and copies the Light of old wall 2.
        EXPECT_TRUE(Wall(0, 3).LeftVx == missing && Wall(0, 3).RightVx == next && Wall(0, 3).Light == 7) << missing;
    }
    EXPECT_THAT(prompter.texts, testing::Each(HasSubstr("may damage your unsaved level")));
    // Four closings, but only three of them bring up the warning.
    EXPECT_EQ(prompter.texts.size(), 3);

    EXPECT_FALSE(CloseSector(level, 0, prompter));
    EXPECT_THAT(prompter.texts.back(), HasSubstr("Vx and Wl are equal"));
    // The counts now differ, but the walls form a full loop and the extra vertex is on its own, so
    // there is no gap to close.
    Sector(0).Vertices.emplace_back();
    EXPECT_FALSE(CloseSector(level, 0, prompter));
    EXPECT_THAT(prompter.texts.back(), HasSubstr("Could not find correct unclosed pattern"));
}

}  // namespace
}  // namespace df::kelvor
