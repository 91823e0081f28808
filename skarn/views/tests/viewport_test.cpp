/*
 * Pins down the arithmetic between world units, map pixels and the visible surface. The plain
 * tests build a MapViewport from a ViewState and a surface size, or let KeepWithinMap and Scroll
 * correct the state. The EditorTest cases run zooming and sector search on a document, where the
 * layer and the selection matter too.
 */
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

constexpr MapSurface kSurface{320, 200};

TEST(Viewport, MapsTheWorldSquareToPixelsAndCutsTowardZero) {
    const MapViewport viewport({}, kSurface);
    EXPECT_EQ(viewport.m_dExtent, 512);
    EXPECT_EQ(viewport.ToScreen({0, 0}), (Pixel{256, 256}));
    // At zoom 0, 512 pixels cover 4096 units, so 8 units to a pixel; Z grows upwards while pixels
    // grow downwards.
    EXPECT_EQ(viewport.ToWorld({0, 0}), (Point{-2048, 2048}));
    // (-2052 + 2048) / 8 is -0.5, which is cut to 0; rounding down would give -1.
    EXPECT_EQ(viewport.WorldToScreenX(-2052), 0);
    // Converting a double beyond an integer's range is undefined in C++, so a far point has to
    // stay far to the right.
    EXPECT_GT(viewport.WorldToScreenX(1e300), 100'000);
    // Visibility includes a margin of 10 pixels around the 320 by 200 surface.
    EXPECT_TRUE(viewport.IsVisible(viewport.ToWorld({-10, 210})));
    EXPECT_FALSE(viewport.IsVisible(viewport.ToWorld({-11, 0})));
}

TEST(Viewport, ZoomStepsAlternateAndLowerAGridThatIsTooFine) {
    ViewState state;
    // Even steps double the size and odd ones lie at 1.5 times the step before: step 5 is 512 * 4
    // * 1.5 = 3072.
    for (const auto& [step, extent] : {std::pair(1, 768), {2, 1024}, {5, 3072}, {24, 512 * 4096}}) {
        state.m_nMapZoom = step;
        EXPECT_EQ(MapViewport(state, kSurface).m_dExtent, extent);
    }
    state = {.m_nMapZoom = 3, .m_nGridZoom = 16};
    KeepWithinMap(state, kSurface);
    EXPECT_EQ(state.m_nGridZoom, 6);
    EXPECT_EQ(MapViewport(state, kSurface).grid.step, 4);
}

TEST(Viewport, SnapsHalvesAwayFromZero) {
    for (const auto& [value, snapped] : {std::pair(7.9, 0), {8, 16}, {-8, -16}, {-23, -16}}) {
        EXPECT_EQ((Grid{true, 16}.Snap(value)), snapped);
    }
    EXPECT_DOUBLE_EQ((Grid{false, 16}.Snap(-12.345)), -12.35);
}

TEST(Viewport, ScrollsByCellsAndQuarterPagesWithinTheMap) {
    ViewState state;  // 16 cells of 32 pixels, 10 of them in view
    const auto after = [&](ScrollStep step) {
        Scroll(state, kSurface, ScrollAxis::kHorizontal, step);
        return state.m_dCenterX;
    };
    EXPECT_EQ(after(ScrollStep::kLineBack), 0);
    EXPECT_EQ(after(ScrollStep::kLineForward), 256);
    // A quarter of the 10 visible cells is 2.5 cells or 640 units: 256 + 640 = 896. The end is at
    // 6 hidden cells, 6 * 256 = 1536.
    EXPECT_EQ(after(ScrollStep::kPageForward), 896);
    EXPECT_EQ(after(ScrollStep::kPageForward), 1536);
    EXPECT_EQ(after(ScrollStep::kLineForward), 1536);
    state.m_dCenterX = 100;
    EXPECT_EQ(after(ScrollStep::kPageBack), 0);

    state.m_dCenterX = 4000;
    state.m_dCenterZ = -300;
    // The surface is taller than the 512-pixel map, so Z has nothing to scroll and returns to 0.
    KeepWithinMap(state, {320, 600});
    EXPECT_EQ(state.m_dCenterX, 1536);
    EXPECT_EQ(state.m_dCenterZ, 0);
}

TEST_F(EditorTest, ZoomKeepsTheMiddleAndFitsTheCurrentLayerOnly) {
    LookAt({100, -50});
    Zoom(document, editor.surface, 1);
    EXPECT_TRUE(SamePlace(editor.Viewport().Centre(), {100, -50}));

    Rooms(10, 2);
    sectors[AddSector(level, Room(1000, 1000, 0, 0))].m_nLayer = 1;
    ZoomToFit(document, editor.surface, level);
    EXPECT_EQ(document.m_nMapZoom, 10);  // 200 units across; the next step shows 133
    EXPECT_EQ(editor.Viewport().Centre(), (Point{80, 16}));

    document.m_nLayer = 1;
    ZoomToFit(document, editor.surface, level);
    EXPECT_EQ(document.m_nMapZoom, kHighestMapZoom);

    document.m_nLayer = 2;
    const ViewState before = document;
    // No sector lies on layer 2, so there is nothing to fit and the whole state must stay as it
    // was.
    ZoomToFit(document, editor.surface, level);
    EXPECT_EQ(ViewState(document), before);
}

TEST_F(EditorTest, FindingASectorGoesToItsLayerAndMovesOnlyIfItHasVertices) {
    sectors[AddSector(level, Room(96, 32))].m_nLayer = 2;
    AddSector(level, {});
    editor.FindSector(0);
    EXPECT_EQ(document.m_nLayer, 2);
    editor.FindSector(1);
    EXPECT_EQ(editor.m_pSelection, (Selection{{1}}));
    // Sector 1 has no vertices, so the view still shows the middle of sector 0.
    EXPECT_EQ(editor.Viewport().Centre(), (Point{104, 40}));
}

}  // namespace
}  // namespace df::skarn
