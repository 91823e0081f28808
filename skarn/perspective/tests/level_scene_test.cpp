/*
 * Checks scenes by the area that each texture covers, which needs no OpenGL and doesn't depend on
 * how polygons are cut into triangles. The fixture's document starts with one room, and each test
 * changes it and builds the scene again through the same texture cache. The last tests look at the
 * cache's pictures and at the choice of a sprite's view.
 */
#include "skarn/perspective/level_scene.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/skarn/textured_level.h"

namespace df::skarn {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class LevelScene : public testing::Test {
protected:
    LevelScene() { FillTextured(document, 1, 1); }

    Scene Build(const Selection& selection = {}) { return BuildLevelScene(document, selection, textures); }

    // The area that each texture covers.
    std::map<std::string, double> Areas(const Selection& selection = {}) {
        // The sum ignores which way a triangle faces and counts overlapping ones twice. Each
        // surface must have a texture here, since its name is the key.
        std::map<std::string, double> areas;
        for (const auto& [surface, corners] : Build(selection).batches) {
            for (std::size_t i = 0; i < corners.size(); i += 3) {
                const auto side = [&](int from, int to) {
                    const auto &a = corners[i + from].position, &b = corners[i + to].position;
                    return std::hypot(double{a[0]} - b[0], double{a[1]} - b[1], double{a[2]} - b[2]);
                };
                const double a = side(0, 1), b = side(1, 2), c = side(2, 0);
                // Heron's formula, from the three sides alone.
                areas[surface.texture->m_strName] +=
                    std::sqrt((a + b + c) * (b + c - a) * (a + c - b) * (a + b - c)) / 4;
            }
        }
        return areas;
    }

    static auto Covers(const char* name, double area) { return Pair(name, DoubleNear(area, 0.01)); }

    AppState app;
    Document document;
    CDataLevel& level = document.Level();
    TextureCache textures{document.m_pProject, app};
};

TEST_F(LevelScene, TheSelectionElseTheLayersOnViewAreDrawnWithoutOpeningsOrCeilings) {
    FillTextured(document, 2, 1);
    level.m_pSectors[1].m_nLayer = 1;
    // The opening between the two rooms leaves three walls of 16 by 16. The scale then follows the
    // larger extent, 16 for one room and 32 for both.
    EXPECT_THAT(Areas(), ElementsAre(Covers("floor.bm", 256), Covers("mid.bm", 3 * 256)));
    EXPECT_DOUBLE_EQ(Build().scale, 3.0 / 16);

    document.m_bAllLayers = true;
    EXPECT_THAT(Areas(), ElementsAre(Covers("floor.bm", 512), Covers("mid.bm", 6 * 256)));
    EXPECT_DOUBLE_EQ(Build().scale, 3.0 / 32);
    // Two walls of one sector draw that whole sector once, and sector 7 doesn't exist.
    EXPECT_THAT(Areas({{1, 1}, {1, 2}, {7}}), ElementsAre(Covers("floor.bm", 256), Covers("mid.bm", 3 * 256)));
}

TEST_F(LevelScene, AnIslandHasStepsWithItsNeighboursTextureAndTheFloorRunsUnderIt) {
    const int island = AddIsland(level, -3);
    // With the island's own textures gone, the steps can only be drawn with those of the room's
    // walls.
    for (CDataWall& wall : level.m_pSectors[island].m_pWalls) wall.m_bottom = {};

    // Four steps, each 4 wide and 3 high, make 48. The room's floor keeps its full 256 beside the
    // island's 16.
    EXPECT_THAT(Areas(), ElementsAre(Covers("bot.bm", 4 * 12), Covers("floor.bm", 256 + 16), Covers("mid.bm", 1024)));
    EXPECT_THAT(Areas({{0, 5}}), ElementsAre(Covers("bot.bm", 12)));
    // From the island's wall the builder turns to the room's side, which is an opening.
    EXPECT_THAT(Areas({{island, 0}}), IsEmpty());
}

TEST_F(LevelScene, AnOutlineThatCrossesItselfKeepsItsFloor) {
    std::swap(level.m_pSectors[0].m_pVertices[0], level.m_pSectors[0].m_pVertices[1]);
    // The swap leaves a bow tie of two triangles, each with a base of 16 and a height of 8, so 64
    // + 64.
    EXPECT_NEAR(Areas()["floor.bm"], 128, 0.01);
}

TEST_F(LevelScene, WhatNamesSomethingMissingIsLeftOutAlone) {
    CDataSector& room = level.m_pSectors[0];
    room.m_floor.m_nTexture = 99;
    room.m_pWalls[0].m_mid.m_nTexture = level.FindOrAddTexture("ABSENT.BM");
    // One bad vertex on each of two walls removes both. With the first wall's texture absent too,
    // the last wall is the one that remains.
    room.m_pWalls[1].m_nRight = room.m_pWalls[2].m_nLeft = 77;
    room.m_pWalls[3].m_sign.m_nTexture = -5;
    AddObject(document, "KEY.FME", FmeOf(Quarters(4, 4)));
    AddObject(document, "BROKEN.WAX", Bytes(200, 0x7F));
    AddObject(document, "HUM.VOC", {});

    EXPECT_THAT(Areas(), ElementsAre(Covers("mid.bm", 256)));
    // The frame is drawn, while the unreadable sprite and the sound leave nothing.
    EXPECT_EQ(Build().sprites.size(), 1U);

    room.m_pWalls[3].m_nAdjoin = room.m_pWalls[3].m_nMirror = 1234;
    EXPECT_THAT(Areas({{0, 3}}), IsEmpty());
    // A wall number past the end adds nothing to the bounds, so there is no scale and the scene is
    // empty.
    EXPECT_THAT(Areas({{0, 9}}), IsEmpty());
}

TEST_F(LevelScene, ALevelOfNoSizeOrOfAbsurdSizeIsEmpty) {
    level.m_pSectors[0].m_pVertices[2].m_dX = 1e300;
    EXPECT_THAT(Build().batches, IsEmpty());

    // All corners fall on one point, so the largest extent is 0.
    level.m_pSectors[0] = Room(5, 5, 0, 0);
    level.m_pSectors[0].m_dCeilingAltitude = 0;
    EXPECT_THAT(Build().batches, IsEmpty());
}

TEST_F(LevelScene, TexturesAreKeptUntilAnEntryOrThePaletteChanges) {
    const auto floor = [&] {
        // Building gives the cache its chance to drop stale textures before the lookup.
        Build();
        return textures.GetTexture(".bm", "Floor.bm");
    };
    const TextureRef first = floor();
    level.m_pSectors[0].m_dCeilingAltitude = -20;
    // A change to the level itself leaves the same texture in the cache.
    EXPECT_EQ(floor(), first);

    document.m_pProject.WriteEntryBytes("FLOOR.BM", BmOf({64, 64, kRed}));
    EXPECT_THAT(ByteView(floor()->m_pPixels).first(4), ElementsAre(252, 0, 0, 255));

    document.m_pProject.WriteEntryBytes("SECBASE.PAL", Bytes(768, 10));
    // The palette's 10 becomes 40 in the picture, four times as much.
    EXPECT_THAT(ByteView(floor()->m_pPixels).first(4), ElementsAre(40, 40, 40, 255));
}

TEST_F(LevelScene, PicturesAreStretchedToPowersOfTwoUpToALimit) {
    document.m_pProject.WriteEntryBytes("ODD.BM", BmOf(Quarters(100, 64)));
    document.m_pProject.WriteEntryBytes("LONG.BM", BmOf(Quarters(5000, 2)));

    const TextureRef odd = textures.GetTexture(".bm", "odd.bm");
    // The picture's own width stays 100 for measuring, while the stretched width is 128.
    EXPECT_THAT((std::array{odd->m_nWidth, odd->m_nGLWidth, odd->m_nGLHeight}), ElementsAre(100, 128, 64));
    EXPECT_EQ(textures.GetTexture(".bm", "long.bm"), nullptr);
}

TEST(ViewBucket, TheFarHalfOfTheViewsMirrorsTheNearOne) {
    const std::pair<double, int> kAngleAndBucket[] = {{0, 0},      {22.4, 0},  {22.5, 4},  {112, 8},   {157.5, 16},
                                                      {202.5, 12}, {292.4, 8}, {292.5, 4}, {337.5, 0}, {359.9, 0}};
    for (const auto& [angle, bucket] : kAngleAndBucket) {
        // Yaw less pitch is half a turn more than the angle here. The second check takes two turns
        // off the yaw and must give the same view.
        EXPECT_EQ(ViewBucket(angle + 240, 60), bucket) << angle;
        EXPECT_EQ(ViewBucket(angle - 480, 60), bucket) << angle;
    }
    EXPECT_EQ(ViewBucket(0, std::nan("")), 0);
}

}  // namespace
}  // namespace df::skarn
