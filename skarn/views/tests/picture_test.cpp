/*
 * Checks the picture that the editor draws for a view, as data rather than pixels: lines grouped
 * by pen, sector fills and dots. Most tests change one property of a small level, draw again and
 * look for the pen or colour that results. Line clipping and the status texts, which need no
 * picture, are checked here as well.
 */
#include "skarn/views/map/selected.h"
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

class PictureTest : public EditorTest {
protected:
    MapPicture Picture() { return editor.Draw(editor.Viewport()); }

    // The topmost pen that the wall is drawn with.
    std::optional<Pen> PenOf(WallRef wall) {
        const MapPicture picture = Picture();
        const MapPicture::Line line{At(EndsOf(level, wall)->left), At(EndsOf(level, wall)->right)};
        // Pens are numbered from bottom to top, so the search starts at the last one. A wall that
        // is not drawn gives no pen.
        for (int pen = CountOf(picture.lines) - 1; pen >= 0; --pen) {
            if (std::ranges::count(picture.lines[pen], line) > 0) return static_cast<Pen>(pen);
        }
        return std::nullopt;
    }
};

TEST_F(PictureTest, EachPenRuleOverridesThoseBelowIt) {
    Rooms(2, 1);
    const WallRef shared{0, 2};
    EXPECT_EQ(PenOf({0, 0}), Pen::kWall);
    EXPECT_EQ(PenOf(shared), Pen::kAdjoined);
    sectors[0].m_strName = "lift";
    // This item names one wall and leaves the pen as it was. The sector item after it changes the
    // pen.
    document.m_pProject.m_pInf.m_pItems = {{"line", "lift", 0}};
    EXPECT_EQ(PenOf(shared), Pen::kAdjoined);
    document.m_pProject.m_pInf.m_pItems = {{"sector", "lift"}};
    EXPECT_EQ(PenOf(shared), Pen::kDoor);
    // The sign is on the partner's side, yet both walls of the link take its pen.
    sectors[1].m_pWalls[0].m_sign.m_nTexture = 0;
    EXPECT_EQ(PenOf(shared), Pen::kSign);
    EXPECT_EQ(PenOf({1, 0}), Pen::kSign);
    sectors[0].m_nFlags1 = 0x80000;
    EXPECT_EQ(PenOf(shared), Pen::kSecret);
    // The door flag outranks the secret flag, although a door by logic ranks below a sign.
    sectors[0].m_nFlags1 |= 2;
    EXPECT_EQ(PenOf(shared), Pen::kDoor);
    Choose(EditMode::kSector, {{0}});
    EXPECT_EQ(PenOf(shared), Pen::kSelected);
    // In vertex mode the walls are drawn in the pen of other layers, even those of the current
    // layer.
    Choose(EditMode::kVertex, {});
    EXPECT_EQ(PenOf(shared), Pen::kOtherLayer);

    Choose(EditMode::kSector, {});
    sectors[0].m_nLayer = 1;
    EXPECT_EQ(PenOf(shared), std::nullopt);
    document.m_bAllLayers = true;
    EXPECT_EQ(PenOf(shared), Pen::kOtherLayer);
}

TEST_F(PictureTest, TheMapToolFillsSectorsInSectorModeOnly) {
    // The fields are in the order of the initialisers below. An empty colour means that no fill is
    // expected, as for the normal tool even with every flag bit set.
    const struct {
        MapTool tool;
        int flags;
        int ambient;
        double second_altitude;
        std::optional<MapColor> color;
    } cases[] = {{MapTool::kNormal, -1, 20, 1, std::nullopt},
                 {MapTool::kAmbiance, 0, 31, 0, MapColor{220, 220, 220}},
                 {MapTool::kAmbiance, 0, 41, 0, MapColor{4, 4, 4}},
                 {MapTool::kDamage, 2048 + 4096 + 64, 0, 0, MapColor{240, 0, 0}},
                 {MapTool::kDamage, 1, 0, 0, std::nullopt},
                 {MapTool::kAltitude, 0, 0, -2, MapColor{0, 128, 0}},
                 {MapTool::kSkies, 1 + 128, 0, 0, MapColor{0, 0, 224}}};
    Rooms(1, 1);
    for (const auto& test : cases) {
        document.m_nMapTool = test.tool;
        sectors[0].m_nFlags1 = test.flags;
        sectors[0].m_nAmbient = test.ambient;
        sectors[0].m_dSecondAltitude = test.second_altitude;
        const std::vector<MapPicture::Fill> fills = Picture().fills;
        EXPECT_EQ(fills.empty() ? std::nullopt : std::optional(fills[0].color), test.color) << test.flags;
    }
    // The tool and flags of the last case are still in force, so it is the mode alone that removes
    // the fill.
    document.m_nEditMode = EditMode::kWall;
    EXPECT_TRUE(Picture().fills.empty());
}

TEST_F(PictureTest, VerticesAndObjectsAreThoseOfTheCurrentLayerEvenWithAllLayersShown) {
    Rooms(2, 1);
    sectors[1].m_nLayer = 1;
    document.m_bAllLayers = true;
    Choose(EditMode::kVertex, {});
    EXPECT_EQ(Picture().dots.size(), 4u);

    // The object at 24 is dropped because its sector is on layer 1, and the one at 5000 because it
    // is out of view. The one at -8 lies in no sector and still gets a dot.
    for (const double x : {8, 24, -8, 5000}) AddObject({x, 8});
    objects[0].m_strClass = "Frame";
    objects[0].m_dYaw = 90;
    Choose(EditMode::kObject, {});
    const std::vector<MapPicture::Dot> dots = Picture().dots;
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_TRUE(dots[0].pointed);
    EXPECT_EQ(dots[1].at, At({-8, 8}));

    Choose(EditMode::kObject, {{.m_nObject = 0}});
    // Yaw 90 points along +x, so the pointer runs 14 pixels to the right of the object's dot at
    // (432, 268).
    EXPECT_THAT(Picture().LinesOf(Pen::kSelected), testing::ElementsAre(MapPicture::Line{{432, 268}, {446, 268}}));
}

TEST(ClipLine, KeepsOnlyWhatLiesWithinTheBounds) {
    const Bounds bounds{{0, 0}, {10, 10}};
    Segment across{{-10, -5}, {30, 15}};
    ASSERT_TRUE(ClipLine(across, bounds));
    EXPECT_EQ(across.left, (Point{0, 0}));
    EXPECT_EQ(across.right, (Point{10, 5}));
    // In turn: wholly to the left, along the upper edge, past a corner, and without length. The
    // third overlaps the bounds in both x and z but crosses x 0 at z 13.
    for (Segment outside : {Segment{{-5, 1}, {-1, 9}}, {{0, 10}, {10, 10}}, {{-5, 8}, {2, 15}}, {{5, 5}, {5, 5}}}) {
        EXPECT_FALSE(ClipLine(outside, bounds));
    }
}

TEST_F(PictureTest, TheStatusTextsNameTheFirstEntryOrTheMode) {
    Rooms(2, 1);
    AddObject({8, 8});
    sectors[1].m_strName = "hall";
    document.m_nMapTool = MapTool::kAltitude;
    // Wall 4 does not exist in a room of four walls, so that case falls back to the mode's name.
    // The tool's name appears in sector mode but not there.
    const std::tuple<EditMode, Selection, StatusTexts> cases[] = {
        {EditMode::kSector, {}, {"Sector mode", "Altitude"}},
        {EditMode::kSector, {{1}, {0}}, {"Sector 1", "hall"}},
        {EditMode::kWall, {{1, 3}}, {"hall", "Wall 3"}},
        {EditMode::kWall, {{1, 4}}, {"Wall mode", ""}},
        {EditMode::kVertex, {{1, -1, 2}}, {"hall", "Vertex 2"}},
        {EditMode::kObject, {{.m_nObject = 0}}, {"Sprite", "Stormfin.wax"}}};
    for (const auto& [mode, selection, texts] : cases) {
        document.m_nEditMode = mode;
        EXPECT_EQ(DescribeSelection(document, selection), texts) << texts.first;
    }
}

}  // namespace
}  // namespace df::skarn
