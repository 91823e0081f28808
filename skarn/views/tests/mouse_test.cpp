/*
 * Checks what clicks, rubber bands and drags do to the selection and the map. The helpers take map
 * coordinates, turn them into pixels with At and drive the editor as a mouse would: Select for the
 * press, Drag for the movement, EndDrag for the release. Rooms are 16 units wide, and at the
 * default zoom one unit is four pixels.
 */
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

class MouseTest : public EditorTest {
protected:
    Selection Clicked(Point place, bool toggle = false) {
        editor.Select(At(place), toggle);
        return editor.m_pSelection;
    }

    bool DragFrom(Point from, Point to) {
        editor.Select(At(from), false);
        editor.Drag(At(to));
        // The result tells whether the drag changed anything.
        return editor.EndDrag();
    }

    Selection Banded(Point top_left, Point bottom_right) {
        editor.SelectRect({At(top_left).x, At(top_left).y, At(bottom_right).x, At(bottom_right).y});
        return editor.m_pSelection;
    }
};

TEST(PointInPolygon, CountsTheRightAndLowerEdgesAsInside) {
    const Points square{{0, 0}, {10, 0}, {10, -10}, {0, -10}};
    // With two edges in and two out, a point on a wall between neighbouring rooms belongs to one
    // of them, not to both.
    for (const Point inside : {Point{5, -5}, {10, -5}, {5, -10}}) EXPECT_TRUE(PointInPolygon(square, inside));
    for (const Point outside : {Point{0, -5}, {5, 0}, {11, -5}}) EXPECT_FALSE(PointInPolygon(square, outside));
}

TEST_F(MouseTest, ClicksReplaceTheSelectionAndCtrlClicksToggleItsFront) {
    Rooms(3, 1);
    EXPECT_EQ(Clicked({8, 8}), (Selection{{0}}));
    EXPECT_EQ(Clicked({40, 8}, true), (Selection{{2}, {0}}));
    // A plain click on a sector that is already selected keeps the whole selection, so the press
    // that starts a drag does not break up a group.
    EXPECT_EQ(Clicked({8, 8}), (Selection{{2}, {0}}));
    EXPECT_EQ(Clicked({-8, 8}, true), (Selection{{2}, {0}}));
    EXPECT_EQ(Clicked({40, 8}, true), (Selection{{0}}));
    EXPECT_EQ(Clicked({24, 8}), (Selection{{1}}));
    sectors[0].m_nLayer = 1;
    EXPECT_EQ(Clicked({8, 8}), Selection{});
}

TEST_F(MouseTest, AnIslandWinsTheClickButNotTheBand) {
    AddSector(level, Room(-40, -40, 80, 80));
    AddIsland(AddIsland(0, 30), 10);
    EXPECT_EQ(Clicked({1, 1}), (Selection{{2}}));
    EXPECT_EQ(Banded({-50, 50}, {50, -50}), (Selection{{0}}));
    // The island of radius 30 has its corners at 21.21 and fits the band, which sector 0 does not.
    // Sector 2 fits too but is not taken.
    EXPECT_EQ(Banded({-30, 30}, {30, -30}), (Selection{{1}}));
}

TEST_F(MouseTest, AWallIsHitWithinTenPixelsFromItsOwnSide) {
    Rooms(2, 1);
    document.m_nEditMode = EditMode::kWall;
    EXPECT_EQ(Clicked({14, 8}), (Selection{{0, 2}}));
    EXPECT_EQ(Clicked({17, 8}), (Selection{{1, 0}}));
    // Ten pixels are 2.5 units, so 13.5 is exactly ten pixels from the wall at 16 and already
    // misses.
    EXPECT_EQ(Clicked({13.5, 8}), Selection{});
    EXPECT_EQ(Clicked({-1, 8}), Selection{});
    EXPECT_EQ(Banded({-1, 17}, {17, 8}), (Selection{{0, 1}}));
    // The wall ends at x 16, on the edge of the band, and that does not count as inside.
    EXPECT_EQ(Banded({-1, 17}, {16, 8}), Selection{});
}

TEST_F(MouseTest, ASharedCornerMovesInAllSectorsOnlyWithTheOption) {
    Rooms(2, 2);
    document.m_nEditMode = EditMode::kVertex;
    ASSERT_TRUE(DragFrom({17, 17}, {19, 20}));
    EXPECT_EQ(editor.m_pSelection, (Selection{{0, -1, 2}}));
    // The corner moves by the drag's offset of (2, 3), not to the cursor: (16, 16) becomes (18,
    // 19).
    EXPECT_EQ(Corners(3)[0], (Point{18, 19}));
    ExpectSound();

    app.m_bMoveVertex = false;
    DragFrom({18, 19}, {14, 14});
    EXPECT_EQ(Corners(0)[2], (Point{14, 14}));
    EXPECT_EQ(Corners(3)[0], (Point{18, 19}));
}

TEST_F(MouseTest, ADraggedSectorTakesSharedWallsAndWithTheOptionItsObjects) {
    Rooms(2, 2);
    AddObject({15.9, 8});
    AddObject({16.1, 8});
    AddObject({8, 8}, -20);
    document.m_nMapZoom = 4;  // all three lie within a pixel or two of the walls
    LookAt({0, 0});
    DragFrom({8, 8}, {4, 8});
    EXPECT_EQ(Corners(0)[0], (Point{-4, 0}));
    EXPECT_EQ(Corners(1), (Points{{12, 0}, {12, 16}, {32, 16}, {32, 0}}));
    // Sector 3 touches the dragged room at a corner only, so it stays put.
    EXPECT_EQ(Corners(3)[0], (Point{16, 16}));
    EXPECT_EQ((std::vector{objects[0].m_dX, objects[1].m_dX, objects[2].m_dX}), (std::vector{15.9 - 4, 16.1, 8.0}));

    app.m_bMoveObjects = false;
    DragFrom({4, 8}, {0, 8});
    EXPECT_EQ(objects[0].m_dX, 15.9 - 4);
}

TEST_F(MouseTest, IslandsWithinIslandsMoveWithTheirSector) {
    AddSector(level, Room(-40, -40, 80, 80));
    AddIsland(AddIsland(0, 30), 10);
    DragFrom({-38, -38}, {-28, -38});
    EXPECT_EQ(Corners(2)[0], (Point{17.07, 7.07}));
    ExpectSound();
}

TEST_F(MouseTest, TheGridPutsTheFirstVertexOnAGridPointDespiteRoundingNoise) {
    document.m_bGrid = true;
    AddSector(level, Room(16 - 1e-12, 19));
    DragFrom({20, 22}, {37, 37});
    // The offset of (17, 15) would put the first vertex near (33, 34). It lands on (32, 32) and
    // the other corners keep their distances from it.
    EXPECT_EQ(Corners(0), (Points{{32, 32}, {32, 48}, {48, 48}, {48, 32}}));
}

TEST_F(MouseTest, ADragOfNothingOrWithinOneCellChangesNothing) {
    Rooms(1, 1);
    document.m_bGrid = true;
    EXPECT_FALSE(DragFrom({-40, -40}, {40, 40}));
    EXPECT_FALSE(DragFrom({2, 2}, {6, 6}));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MouseTest, AnObjectChangesLayerWhenItIsDraggedIntoAnotherSector) {
    Rooms(2, 1);
    sectors[1].m_nLayer = 1;
    AddObject({8, 8});
    document.m_nEditMode = EditMode::kObject;
    DragFrom({9, 9}, {25, 9});
    EXPECT_EQ(PlaceOf(objects[0]), (Point{24, 8}));
    // The object now belongs to layer 1, so a click on the current layer 0 finds nothing.
    EXPECT_EQ(Clicked({24, 8}), Selection{});
}

}  // namespace
}  // namespace df::skarn
