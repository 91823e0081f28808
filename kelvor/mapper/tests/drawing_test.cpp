/*
 * Paints marks and maps onto a canvas in memory and checks the pixels that result. The tests of
 * Canvas and Marks draw straight into a small canvas and compare it as text. Those of Drawing
 * start from three rooms 16 units wide, change the level, the edit state or the settings in place
 * and repaint at every check, so changes add up within a test and the order of its steps matters.
 */
#include "kelvor/mapper/drawing/map_painter.h"
#include "kelvor/mapper/drawing/marks.h"
#include "kelvor/mapper/tests/map_fixture.h"

namespace df::kelvor {
namespace {

constexpr Colour kInk = 0x123456;

// The rows of a canvas, joined by blanks.
std::string Sketch(const Canvas& canvas) {
    std::string rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        if (y > 0) rows += ' ';
        for (int x = 0; x < canvas.Width(); ++x) rows += canvas.At({x, y}) == ToArgb(kInk) ? '#' : '.';
    }
    return rows;
}

TEST(Canvas, ALineLacksItsEndAndIsOtherwiseTheSameBothWays) {
    // From {0, 0} to {4, 2} the pixel {4, 2} stays blank, and on the way back {0, 0} does, while
    // the pixels between are the same. The fourth line runs 400,000,000 pixels in both directions
    // and must still cross the canvas exactly where y = x - 1. A line that ends where it starts
    // draws nothing.
    const std::tuple<Pixel, Pixel, const char*> cases[] = {
        {{0, 0}, {4, 2}, "#.... .##.. ...#."},
        {{4, 2}, {0, 0}, "..... .##.. ...##"},
        {{2, 9}, {2, 0}, "..... ..#.. ..#.."},
        {{-200'000'000, -200'000'001}, {200'000'000, 199'999'999}, ".#... ..#.. ...#."},
        {{1, 1}, {1, 1}, "..... ..... ....."},
    };
    for (const auto& [from, to, expected] : cases) {
        Canvas canvas;
        canvas.Reset(5, 3, 0);
        canvas.Line(from, to, kInk);
        EXPECT_EQ(Sketch(canvas), expected);
    }
}

TEST(Marks, EachClassOfObjectHasItsShape) {
    const std::pair<TOB, const char*> cases[] = {
        {{.ObClass = "SPRITE", .Generator = 1}, "##### #.... #..## #...# #####"},
        {{.ObClass = "SPRITE"}, "####. #..#. #..#. ####. ....."},
        {{.ObClass = "3D"}, ".#### ....# ..### ....# #####"},
        {{.ObClass = "SAFE"}, "##### #.... ##### ....# .####"},
        {{.ObClass = "SOUND"}, "#.... .#..# .#.#. ..##. ..#.."},
        {{.ObClass = "SPIRIT"}, "#.... .#.#. ..#.. .#.#. #...."},
        {{.ObClass = "OTHER"}, ".##.. #..#. #..#. .##.. ....."},
    };
    for (const auto& [object, expected] : cases) {
        Canvas canvas;
        canvas.Reset(5, 5, 0);
        DrawObjectShape(canvas, {{2, 2}, 2, kInk}, object);
        EXPECT_EQ(Sketch(canvas), expected) << object.ObClass;
    }
}

class Drawing : public MapTest {
protected:
    Drawing() { edit.Zoom = 4; }

    // The map is painted anew for every pixel asked for, so a test sees its latest change without
    // a redraw. The mask drops the alpha byte, which the colours in the settings lack.
    Colour Shown(Pixel pixel) {
        MapPaint(canvas, workspace);
        // Exchanging red and blue undoes itself.
        return ToArgb(canvas.At(pixel)) & 0xFFFFFF;
    }
    Colour Shown(double x, double z) { return Shown(At(x, z)); }

    Canvas canvas;
};

TEST_F(Drawing, WallsShowTheirKindAndTheSelectionGoesOverThem) {
    EXPECT_EQ(Shown(24, 16), settings.ColWallN);
    EXPECT_EQ(Shown(32, 8), settings.ColWallA);
    // Sector 1 shares the wall at x = 32 with sector 2 and lends it the colour of the multiple
    // selection. Sectors 0 and 1 meet at x = 16; both are selected, but the current sector, 0,
    // wins.
    edit.SCMultis = {0, 1};
    EXPECT_EQ(Shown(32, 8), settings.ColMultis);
    EXPECT_EQ(Shown(16, 8), settings.ColSelect);
    EXPECT_EQ(Shown(At(0, 0) + Pixel{-3, 2}), settings.ColSelect);

    edit.HighlightSC = 2;
    EXPECT_EQ(Shown(At(48, 8) + Pixel{-1, 0}), settings.ColSelect);
    level.LevelLoaded = false;
    EXPECT_EQ(Shown(16, 8), settings.ColBack);
}

TEST_F(Drawing, OtherLayersAndObjectsAppearAsShadowsOnRequest) {
    level.SectorList[2].Layer = 1;
    level.ObjectList[0].Diff = 3;
    settings.UsePlusOBShad = true;
    EXPECT_EQ(Shown(48, 8), settings.ColBack);
    EXPECT_EQ(Shown(8, 8), settings.ColBack);
    edit.ShowShadow = edit.ShowOBShadow = true;
    EXPECT_EQ(Shown(48, 8), settings.ColShadow);
    EXPECT_EQ(Shown(8, 8), settings.ColShadow);
    // A Diff of 3 does not pass this filter, and a filtered object loses even its shadow.
    edit.DiffFilter = Difficulty::kEasy;
    EXPECT_EQ(Shown(8, 8), settings.ColBack);
}

TEST_F(Drawing, TheMostSpecialColourOfAWallWins) {
    TSECTOR& sector = level.SectorList[2];
    TWALL& east = sector.Walls[2];
    // The marks stay set from step to step, so every colour has to beat all those before it: a
    // mark on the wall outranks any on its sector.
    const std::pair<bool*, Colour> steps[] = {{&sector.Elevator, settings.ColElev},
                                              {&sector.Trigger, settings.ColTrig},
                                              {&sector.Secret, settings.ColSecr},
                                              {&east.Elevator, settings.ColElev},
                                              {&east.Trigger, settings.ColTrig}};
    for (const auto& [mark, colour] : steps) {
        *mark = true;
        EXPECT_EQ(Shown(48, 4), colour);
    }
    EXPECT_EQ(Shown(45, 8), settings.ColTrig) << "the tick points inwards";

    edit.MapMode = Mode::kVertices;
    settings.SpecialsVX = false;
    EXPECT_EQ(Shown(48, 4), settings.ColShadow);
    EXPECT_EQ(Shown(At(48, 0) + Pixel{2, 0}), settings.ColWallA);
}

TEST_F(Drawing, TheCurrentObjectShowsWhereItFaces) {
    edit.MapMode = Mode::kObjects;
    TOB& player = level.ObjectList[0];
    player.Col = kInk;
    EXPECT_EQ(Shown(8, 8), kInk);
    EXPECT_EQ(Shown(At(8, 8) + Pixel{0, -24}), settings.ColSelect);
    player.Yaw = 90;
    EXPECT_EQ(Shown(At(8, 8) + Pixel{24, 0}), settings.ColSelect);
    EXPECT_EQ(Shown(At(8, 8) + Pixel{26, 0}), settings.ColBack);
}

TEST_F(Drawing, TheGridFollowsTheViewAndMergesFromAfar) {
    edit.GridOn = true;
    edit.MapCenterX = -3;
    edit.MapCenterZ = 5;
    // With the centre at x = -3, x = -48 lies 45 units or 180 pixels to its left. The last point
    // shares z = 40 with the first and is still blank, so the grid consists of dots, not of lines.
    EXPECT_EQ(Shown(-48, 40), settings.ColGrid);
    EXPECT_EQ(Shown(40, -32), settings.ColGrid);
    EXPECT_EQ(Shown(-44, 40), settings.ColBack);

    // Grid steps are now 0.035 pixels apart, about 28 to a pixel, and the dots must fill the map
    // up to its last pixel.
    edit.Zoom = 0.035;
    edit.GridSize = 1;
    EXPECT_EQ(Shown({399, 299}), settings.ColGrid);
}

TEST_F(Drawing, ALongWallKeepsItsDirectionFromCloseUp) {
    level.SectorList[1].Vertices[0] = {.X = -2000, .Z = -1000};
    level.SectorList[1].Vertices[1] = {.X = 2000, .Z = 1000};
    // The ends lie 256,000 pixels left and right of the middle. The wall passes through the origin
    // at a slope of 1/2, so {-1, -0.5} is on it only if cutting it to the map keeps that slope.
    edit.Zoom = 128;
    EXPECT_EQ(Shown(-1, -0.5), settings.ColWallA);
}

TEST_F(Drawing, ColouringsFillASectorUpToItsWalls) {
    // The greys fit 32 + 6 * Ambient in one byte: 15 gives 122 or 0x7A, and 38 gives 260, which
    // wraps to 4. A Flag1 of 6144 is 2048 and 4096 together and has a colour of its own.
    const std::tuple<Colouring, TSECTOR, Colour> cases[] = {
        {Colouring::kLights, {.Ambient = 15}, 0x7A7A7A},
        {Colouring::kLights, {.Ambient = 38}, 0x040404},
        {Colouring::kDamage, {.Flag1 = 2048}, settings.ColDmLow},
        {Colouring::kDamage, {.Flag1 = 4096}, settings.ColDmHigh},
        {Colouring::kDamage, {.Flag1 = 6144}, settings.ColDmGas},
        {Colouring::kSecondAltitudes, {.SecondAlt = -2}, settings.Col2aWater},
        {Colouring::kSecondAltitudes, {.SecondAlt = 2}, settings.Col2aCatwlk},
        {Colouring::kSecondAltitudes, {}, settings.ColBack},
        {Colouring::kSkiesAndPits, {.Flag1 = 1}, settings.ColSpSky},
        {Colouring::kSkiesAndPits, {.Flag1 = 129}, settings.ColSpPit},
        {Colouring::kSkiesAndPits, {.Layer = 1, .Flag1 = 1}, settings.ColBack},
    };
    const TSECTOR room = level.SectorList[2];
    for (const auto& [type, fields, colour] : cases) {
        edit.MapType = type;
        TSECTOR& sector = level.SectorList[2] = fields;
        sector.Vertices = room.Vertices;
        sector.Walls = room.Walls;
        // The north wall now rises from z = 16 at x = 32 to z = 27 at x = 48. It passes x = 46 at
        // 25.6, above the first point, and x = 34 at 17.4, below the second.
        sector.Vertices[2].Z = 27;
        EXPECT_EQ(Shown(46, 24), colour);
        EXPECT_EQ(Shown(34, 24), settings.ColBack);
    }
}

TEST_F(Drawing, ASectorWithinAnotherKeepsItsOwnColour) {
    // The inner room comes first in the list, so filling in list order would bury it under the
    // outer one.
    level.SectorList = {Room(4, 4, 8, 8), Room(0, 0)};
    level.SectorList[0].Ambient = 0;
    edit.MapType = Colouring::kLights;
    EXPECT_EQ(Shown(8, 8), 0x202020);
    EXPECT_EQ(Shown(14, 8), 0x989898);
    edit.MapMode = Mode::kVertices;
    EXPECT_EQ(Shown(14, 8), settings.ColBack);
}

}  // namespace
}  // namespace df::kelvor
