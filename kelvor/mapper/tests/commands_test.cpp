/*
 * Tests the view, selection and dragging commands on the level of MapTest, which each test gets
 * afresh. The expected numbers rest on its shape: three square rooms in a row, 16 units wide, with
 * four walls and four vertices each. In room 0 the vertices 0 to 3 lie at (0,0), (0,16), (16,16)
 * and (16,0), and wall n starts at vertex n. Wall 2 of one room adjoins wall 0 of the next, and
 * each room has its own copies of the shared corners.
 */
#include "kelvor/mapper/dragging.h"
#include "kelvor/mapper/drawing/map_painter.h"
#include "kelvor/mapper/selection_commands.h"
#include "kelvor/mapper/tests/map_fixture.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using Item = SectorItem;

using View = MapTest;
using Selection = MapTest;

TEST_F(View, ScrollsByPixelsAtAnyZoomAndStopsAtTheEdgeOfTheWorld) {
    edit.Zoom = 0.5;
    ScrollView(edit, -kSmallStep, kBigStep);
    EXPECT_EQ(std::pair(edit.MapCenterX, edit.MapCenterZ), std::pair(-51, 201));

    // Even at this zoom a small step has to move the centre by a whole unit, from -51 to -50. It
    // goes the other way because the scrolling has been reversed.
    edit.Zoom = 128;
    ReverseScroll(workspace);
    ScrollView(edit, -kSmallStep, 0);
    EXPECT_EQ(std::pair(edit.MapCenterX, edit.MapCenterZ), std::pair(-50, 201));

    // The scrolling is still reversed, so a negative step pushes towards higher X, against the
    // edge.
    edit.MapCenterX = 32767;
    ScrollView(edit, -kBigStep, 0);
    EXPECT_EQ(edit.MapCenterX, 32767);
}

TEST_F(View, KeepsZoomGridAndLayerWithinTheirLimits) {
    level.LayerMin = -1;
    level.LayerMax = 2;
    edit.Zoom = 127;
    // Forty rounds are more than the limits allow, so each value must stop by itself.
    for (int i = 0; i < 40; ++i) ZoomIn(edit), DoubleGridSize(workspace), LayerUp(workspace);
    // 179.6 is 127 times the square root of 2; another such step would give 254.
    EXPECT_NEAR(edit.Zoom, 179.6, 0.01);
    EXPECT_EQ(std::pair(edit.GridSize, edit.CurrentLayer), std::pair(256, 2));

    for (int i = 0; i < 40; ++i) ZoomOut(edit), HalveGridSize(workspace), LayerDown(workspace);
    // 0.0438 is 179.6 halved twelve times.
    EXPECT_NEAR(edit.Zoom, 0.0438, 0.0001);
    EXPECT_EQ(std::pair(edit.GridSize, edit.CurrentLayer), std::pair(1, -1));
}

TEST_F(View, SnapsToTheNearestGridPointOnBothSidesOfZero) {
    edit.GridOn = true;
    // With a grid of 8 the cases fit floor((v + 4) / 8) * 8. A half goes up on both sides of zero:
    // 4 gives 8 and -4 gives 0. Plain truncation would treat the two sides differently.
    const std::pair<double, double> cases[] = {{3.9, 0}, {4, 8}, {-4, 0}, {-5, -8}, {-8, -8}, {-13, -16}};
    for (const auto& [value, snapped] : cases) {
        EXPECT_EQ(SnapToGrid(edit, {value, value}), (MapPoint{snapped, snapped})) << value;
    }
}

TEST_F(Selection, FollowsFromModeToMode) {
    edit.SCMultis = {1};
    edit.CurSC = 2;
    EXPECT_FALSE(SwitchMode(workspace, Mode::kSectors));
    SwitchMode(workspace, Mode::kWalls);
    // The four walls of the multiselected sector 1; the current sector 2 adds none.
    EXPECT_EQ(edit.WLMultis.size(), 4u);

    edit.WLMultis = {{0, 1}};
    edit.CurWL = 3;
    SwitchMode(workspace, Mode::kVertices);
    // Wall 3 starts at vertex 3, and the multiselected wall 1 runs from vertex 1 to vertex 2.
    EXPECT_EQ(edit.CurVX, 3);
    EXPECT_THAT(edit.VXMultis, ElementsAre(Item{0, 1}, Item{0, 2}));

    edit.CurVX = 2;
    SwitchMode(workspace, Mode::kWalls);
    EXPECT_EQ(edit.CurWL, 2);
    // The two multiselected vertices do not become walls, so the wall set from before is still
    // there.
    EXPECT_THAT(edit.WLMultis, ElementsAre(Item{0, 1}));

    SwitchMode(workspace, Mode::kSectors);
    EXPECT_EQ(std::pair(edit.CurSC, edit.CurWL), std::pair(2, 0));
    // Going back to sectors converts nothing either: the set is the one from the start of the
    // test.
    EXPECT_THAT(edit.SCMultis, ElementsAre(1));
}

TEST_F(Selection, StepsRoundTheItemsOfTheMode) {
    level.ObjectList.resize(2);
    const std::tuple<Mode, int*, int> cases[] = {{Mode::kSectors, &edit.CurSC, 2},
                                                 {Mode::kWalls, &edit.CurWL, 3},
                                                 {Mode::kVertices, &edit.CurVX, 3},
                                                 {Mode::kObjects, &edit.CurOB, 1}};
    // Each index starts at 0, so the step back must wrap to the last item and the step forward
    // must wrap to 0 again.
    for (const auto& [mode, current, last] : cases) {
        edit.MapMode = mode;
        PreviousItem(workspace);
        EXPECT_EQ(*current, last);
        NextItem(workspace);
        EXPECT_EQ(*current, 0);
    }
}

TEST_F(Selection, FindsRelatedItems) {
    level.SectorList[2].Name = "Lift";
    // The search respects case, unlike the one for file names.
    EXPECT_FALSE(GoToSector(workspace, "lift"));
    EXPECT_FALSE(GoToSector(workspace, ""));
    EXPECT_TRUE(GoToSector(workspace, "Lift"));

    // GoToSector has reset the wall to 0, and wall 0 of sector 2 adjoins wall 2 of sector 1.
    EXPECT_TRUE(GoToMirrorWall(workspace));
    EXPECT_EQ(std::pair(edit.CurSC, edit.CurWL), std::pair(1, 2));
    // 4 is one past the last wall of a room, the smallest number that must be refused.
    level.SectorList[1].Walls[2].Mirror = 4;
    EXPECT_FALSE(GoToMirrorWall(workspace));

    // The current vertex is still 0, now within sector 1, and it shares its place with vertex 3 of
    // sector 0.
    EXPECT_TRUE(GoToCoincidentVertex(workspace));
    EXPECT_EQ(std::pair(edit.CurSC, edit.CurVX), std::pair(0, 3));

    level.ObjectList.push_back({.Seq = {"logic: player", " eye: true"}});
    // An object without any lines comes last, so the search from the end has to pass over it. The
    // match must also ignore case and the leading space.
    level.ObjectList.emplace_back();
    EXPECT_TRUE(SelectPlayerStart(workspace));
    EXPECT_EQ(edit.CurOB, 1);
}

// The sanitizers and the library's assertions are the judges of this one.
TEST_F(Selection, NoCommandFollowsANumberThatPointsAtNothing) {
    Level damaged = level;
    // Each number breaks another look-up: vertices below and beyond the list, a sector that does
    // not exist and a negative wall. Below, sector 1 keeps walls without vertices, and sector 2
    // has no walls at all.
    damaged.SectorList[0].Walls[0] = {.LeftVx = -1, .RightVx = 77, .Adjoin = 50, .Mirror = -3, .Trigger = true};
    damaged.SectorList[1].Vertices.clear();
    damaged.SectorList[2].Walls.clear();
    // 1e30 does not fit an int, so converting it without a range check would be undefined
    // behaviour, which a sanitizer can report.
    damaged.ObjectList[0] = {.Sec = 40, .X = 1e30, .Z = -1e30, .Yaw = 1e30};
    bool (*const commands[])(Workspace&) = {NextItem,          PreviousItem,         GoToMirrorWall,
                                            SelectPlayerStart, GoToCoincidentVertex, MultiselectCurrent};
    Canvas canvas;
    Progress progress;
    // The second start is a loaded level with empty lists, where even index 0 points at nothing.
    for (const Level& start : {damaged, Level{.LevelLoaded = true}}) {
        for (const int number : {-1, 0, 1, 2, 500}) {
            for (const Mode mode : kAllModes) {
                level = start;
                edit.MapMode = mode;
                edit.MapType = Colouring::kLights;
                edit.CurSC = edit.CurWL = edit.CurVX = edit.CurOB = edit.HighlightSC = number;
                edit.SCMultis = edit.OBMultis = {number};
                edit.WLMultis = edit.VXMultis = {{0, number}, {number, 0}};
                MapPaint(canvas, workspace);
                DragSelection(workspace, {0, 0}, {1, 1});
                SnapDragSelection(workspace, {0, 0}, At(40, 8));
                RelayerSelectedObjects(workspace, progress);
                RubberBandSelect(workspace, {0, 0}, {400, 300});
                for (const auto command : commands) {
                    // Each command gets its own copy, so that one which repairs a stale number
                    // does not spare the next from meeting it.
                    Workspace copy = workspace;
                    command(copy);
                }
                // The target always differs from the present mode, so SwitchMode cannot return
                // early and must bring the numbers into range. A room has walls 0 to 3, and 0 is
                // also the value when there are none.
                SwitchMode(workspace, mode == Mode::kWalls ? Mode::kVertices : Mode::kWalls);
                EXPECT_THAT(edit.CurWL, testing::AllOf(testing::Ge(0), testing::Lt(4)));
            }
        }
    }
}

class Dragging : public MapTest {
protected:
    // Compares the level with an untouched one and lists the vertices whose X differs. It serves
    // only for moves of 3 in X: a vertex moved twice would be off by 6 and fail. Index 6, for
    // example, stands for sector 1, vertex 2.
    std::vector<Item> MovedVertices() const {
        const Level start = GridLevel(3, 1);
        std::vector<Item> moved;
        for (int i = 0; i < 12; ++i) {
            const Item key{i / 4, i % 4};
            if (VertexAt(level, key)->X == VertexAt(start, key)->X) continue;
            EXPECT_EQ(VertexAt(level, key)->X - VertexAt(start, key)->X, 3) << "moved more than once";
            moved.push_back(key);
        }
        return moved;
    }

    // The key must name an existing vertex, as the result of the look-up is not tested.
    MapPoint Place(Item key) const { return {VertexAt(level, key)->X, VertexAt(level, key)->Z}; }
};

TEST_F(Dragging, ASectorTakesTheWallsThatAdjoinItAlong) {
    edit.SCMultis = {0};
    MoveSelectionBy(workspace, 3, 0);
    // Vertices 0 and 1 of sector 1 are the ends of its wall 0, which adjoins the moved sector. The
    // rest of sector 1 stays, so it changes shape.
    EXPECT_THAT(MovedVertices(), ElementsAre(Item{0, 0}, Item{0, 1}, Item{0, 2}, Item{0, 3}, Item{1, 0}, Item{1, 1}));
    EXPECT_TRUE(level.Modified);
}

TEST_F(Dragging, WallsMoveTheirSharedVertexOnce) {
    edit.MapMode = Mode::kWalls;
    edit.CurWL = 1;
    // Wall 1 is current and wall 2 multiselected; both end at vertex 2, which must move by 3 and
    // not by 6. Wall 2 also takes the adjoining wall of sector 1 along.
    edit.WLMultis = {{0, 2}};
    MoveSelectionBy(workspace, 3, 0);
    EXPECT_THAT(MovedVertices(), ElementsAre(Item{0, 1}, Item{0, 2}, Item{0, 3}, Item{1, 0}, Item{1, 1}));
}

TEST_F(Dragging, AVertexLeavesItsTwinBehind) {
    edit.MapMode = Mode::kVertices;
    edit.CurVX = 2;
    // Vertex 2 is both current and multiselected and must still move once. Its twin, vertex 1 of
    // sector 1, stays where it is.
    edit.VXMultis = {{0, 2}, {2, 3}};
    MoveSelectionBy(workspace, 3, 0);
    EXPECT_THAT(MovedVertices(), ElementsAre(Item{0, 2}, Item{2, 3}));
}

TEST_F(Dragging, GoesInGridStepsAndGathersSmallMoves) {
    edit.GridOn = true;
    Pixel anchor = At(0, 0);
    // The returned anchor goes into the next call, so nine moves of one unit add up to a grid step
    // of 8 instead of each being rounded away.
    for (int x = -1; x >= -9; --x) anchor = DragSelection(workspace, anchor, At(x, 0));
    EXPECT_EQ(Place({0, 0}), (MapPoint{-8, 0}));
}

TEST_F(Dragging, SnapsExactlyOntoAVertexOfAnotherSector) {
    level.SectorList.push_back(Room(100.1, -60.7));
    // 0.013, 100.1 and -60.7 have no exact binary form, so adding a difference could miss the
    // target in the last digit. The comparison at the end demands equality.
    level.SectorList[0].Vertices[0].X = 0.013;
    // The vertex nearest to this point is the dragged one itself, so nothing may change.
    SnapDragSelection(workspace, {}, At(-1, -1));
    EXPECT_FALSE(level.Modified);
    SnapDragSelection(workspace, {}, At(99, -62));
    EXPECT_EQ(Place({0, 0}), Place({3, 0}));
}

TEST_F(Dragging, ObjectsMoveOnceAndEndInTheirNewSectors) {
    edit.MapMode = Mode::kObjects;
    level.ObjectList.resize(2, level.ObjectList[0]);
    Progress progress;
    // The current object is first outside the multiselection and then within it.
    for (const int sector : {1, 2}) {
        // The first pass adds object 1 while object 0 is current; the second adds object 0 as
        // well. Each pass moves both by one room, X from 8 to 24 to 40. Moving the current object
        // twice in the second pass would give 56.
        edit.OBMultis.Add(2 - sector);
        MoveSelectionBy(workspace, 16, 0);
        RelayerSelectedObjects(workspace, progress);
        for (const TOB& object : level.ObjectList) {
            EXPECT_EQ(object.X, 8 + 16 * sector);
            EXPECT_EQ(object.Sec, sector);
        }
    }
}

TEST_F(Dragging, TheRubberBandTakesWhatLiesWhollyInside) {
    for (const Mode mode : kAllModes) {
        edit.MapMode = mode;
        // The corners are given from right to left, so the band must sort them. Each mode fills
        // its own list, which lets one level serve all four.
        RubberBandSelect(workspace, At(17, -1), At(0, 16));
    }
    EXPECT_THAT(edit.SCMultis, ElementsAre(0));
    // Wall 0 of sector 1 lies at X 16 on the shared side and so falls inside the band, which ends
    // at 17. Its two ends make up the six vertices together with the four of sector 0.
    EXPECT_THAT(edit.WLMultis, ElementsAre(Item{0, 0}, Item{0, 1}, Item{0, 2}, Item{0, 3}, Item{1, 0}));
    EXPECT_EQ(edit.VXMultis.size(), 6u);
    EXPECT_THAT(edit.OBMultis, ElementsAre(0));
}

TEST_F(Dragging, TheRubberBandExcludesItsRightEdgeAndUnseenLayers) {
    level.SectorList[0].Layer = 1;
    RubberBandSelect(workspace, At(-1, 20), At(48, -1));
    // Sector 2 ends at X 48, exactly on the band's right edge, and is left out. Sector 0 is on a
    // layer that is not current.
    EXPECT_THAT(edit.SCMultis, ElementsAre(1));
    edit.ShowShadow = true;
    RubberBandSelect(workspace, At(-1, 20), At(48, -1));
    // With ShowShadow the second band covers sectors 0 and 1. Sector 1 was multiselected by the
    // first band and drops out again, which leaves sector 0.
    EXPECT_THAT(edit.SCMultis, ElementsAre(0));
}

}  // namespace
}  // namespace df::kelvor
