/*
 * Checks how a WAD's map becomes sectors, walls, textures and objects, on small maps sketched in
 * each test. Rooms stand in a row and each shares a wall with the next, so most expected values
 * follow from a few heights and offsets. DOOM's coordinates are divided by eight on the way.
 * Results are read from the level in memory, from the log and from the prompts, and the order of
 * the log's lines counts too.
 */
#include "kelvor/editing/adjoins.h"
#include "kelvor/wadimport/tests/import_fixture.h"
#include "kelvor/wadimport/wad_maps.h"
#include "tests/support/expectations.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using WadImport = ImportTest;

// Gives each wall's vertex numbers within its sector; in a closed cycle the last wall leads back
// to the vertex where the cycle began.
std::vector<std::pair<int, int>> Corners(const TSECTOR& sector) {
    std::vector<std::pair<int, int>> corners;
    for (const TWALL& wall : sector.Walls) corners.emplace_back(wall.LeftVx, wall.RightVx);
    return corners;
}

TEST_F(WadImport, ListsTheMapsOfAWad) {
    // Letters may stand where digits are expected, as in EXMX, but MAPINFO and EM are no map
    // names.
    ReplaceFile(home / "a.wad", MakeWad({{"E2M3"}, {"THINGS"}, {"MAPINFO"}, {"EXMX"}, {"EM"}, {"MAP07"}}));
    ReplaceFile(home / "b.wad", "iwad");
    EXPECT_THAT(ListWADMaps(home / "a.wad"), ElementsAre("E2M3", "EXMX", "MAP07"));
    EXPECT_THAT(ListWADMaps(home / "b.wad"), ElementsAre());
    EXPECT_TRUE(IsWAD(home / "a.wad"));
    EXPECT_FALSE(IsWAD(home / "b.wad") || IsWAD(home / "none.wad"));
}

TEST_F(WadImport, ADamagedMapBuildsAndWritesNothing) {
    // Taken before any room is added, so this map has its lumps but nothing in them.
    const Bytes empty = MakeWad(map.Lumps());
    map.AddRooms({{}});
    std::vector<TestLump> lumps = map.Lumps();
    std::erase_if(lumps, [](const TestLump& lump) { return lump.name == "THINGS"; });
    // THINGS now follows the marker of MAP02, so a search for it must stop at the next map instead
    // of borrowing that one's.
    lumps.insert(lumps.end(), {{"MAP02"}, {"THINGS"}});
    Bytes overlong = MakeWad(map.Lumps());
    // With the directory at the end of the WAD, this is the third byte of the last entry's size,
    // which then claims at least 65536 bytes.
    overlong[overlong.size() - 10] = 1;

    const std::pair<Bytes, std::string> cases[] = {{MakeWad(lumps), "Invalid WAD file (cannot find THINGS entry)"},
                                                   {overlong, "Invalid WAD file"},
                                                   {empty, "Invalid WAD file"}};
    for (const auto& [wad, message] : cases) {
        ReplaceFile(home / "bad.wad", wad);
        EXPECT_EQ(ErrorOf([&] { Import(home / "bad.wad", "MAP01"); }), message);
    }
    // A failure must come before anything is built or written: the level stays unloaded, and the
    // project folder holds not even a log.
    EXPECT_FALSE(level.LevelLoaded);
    EXPECT_THAT(FileNames(home.Location()), ElementsAre("bad.wad"));
    EXPECT_THAT(FileNames(home / "P"), ElementsAre());
}

TEST_F(WadImport, OpensTheLevelOnItsOnlyLayerAndListsItsGraphics) {
    // A flat's name is put in capitals and each character unfit for a file name becomes an
    // underscore, so "../A B#" turns into "___A_B_". The sky is listed with the textures, not the
    // flats.
    map.AddRooms({{.floor_flat = "step1", .ceiling_flat = "F_SKY1"}, {.floor_flat = "../A B#"}},
                 {{.middle = "STEP1", .upper = "A-B"}, {.middle = "", .upper = "SW1X"}});
    for (const int type : {3001, 2011, 3001, 3004}) map.AddThing({8, 8}, type);
    // Set to another layer first, so that the return to 0 is visible.
    workspace.edit.CurrentLayer = 3;
    Import("MAP15");
    EXPECT_EQ(workspace.edit.CurrentLayer, 0);
    EXPECT_TRUE(level.LevelLoaded && level.Modified && level.DOOMLevel && level.INFLoaded);
    EXPECT_EQ(level.INFItemsDeclared, 8);
    const Lines list = {"[FLATS]", "CEIL", "STEP1", "___A_B_",   "",     "[TEXTURES]", "SKY2", "A-B",      "STEP1",
                        "SW1X",    "WALL", "",      "[SPRITES]", "POSS", "TROO",       "",     "[FRAMES]", "STIMA0"};
    EXPECT_EQ(ReadTextFile(home / "P/doom_res.lst"), JoinLines(list));
    EXPECT_THAT(log, HasLines(list));
    // Both would be written under the same file name, hence the warning.
    EXPECT_THAT(log, HasSubstr("STEP1.BM is both a flat and a texture"));
    // Two rooms of four walls have eight sidedefs, but the shared wall makes it seven linedefs and
    // six vertexes.
    EXPECT_THAT(log, HasLines({"", "SECTORS   : 2", "VERTEXES  : 6", "LINEDEFS  : 7", "SIDEDEFS  : 8", "THINGS    : 4",
                               "", "*** Convert Sectors"}));
}

TEST_F(WadImport, KeepsTheLevelAndReportsEachFileThatCannotBeWritten) {
    map.AddRooms({{}});
    // A folder in the place of each file makes its writing fail. Each failure is reported on its
    // own, and none stops the others or discards the level.
    for (const char* name : {"P/SECBASE.INF", "P/doom_res.lst", "P.LOG"}) CreateFolder(home / name);
    const ConversionFiles files = Import();
    EXPECT_FALSE(files.log || files.resource_list);
    EXPECT_THAT(prompter.texts, ElementsAre(HasSubstr("SECBASE.INF"), HasSubstr("doom_res.lst"), HasSubstr("P.LOG")));
    EXPECT_TRUE(level.LevelLoaded);
}

// The triangle's lines are out of order and parted by the lines of the rooms. The walls must still
// come out as whole cycles, first the triangle's three and then the room's four, each wall
// starting where the one before it ended.
TEST_F(WadImport, ChainsEachCycleAndAdjoinsNeighbours) {
    map.AddLine({8, 8}, {16, 8}, 0);
    map.AddRooms({{}, {}});
    map.AddLine({8, 16}, {8, 8}, 0);
    map.AddLine({16, 8}, {8, 16}, 0);
    Import();
    EXPECT_THAT(Corners(sectors[0]),
                ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, 0), Pair(3, 4), Pair(4, 5), Pair(5, 6), Pair(6, 3)));
    EXPECT_EQ(LineAt(level, {0, 4}), (WallLine{8, 8, 8, 0}));
    EXPECT_EQ(PartnerOf(level, {0, 4}), (SectorItem{1, 0}));
    EXPECT_EQ(sectors[1].Walls[0].BotTx.Number, 2);
    EXPECT_THAT(log, HasLines({"*** Create Adjoins", "    Made 1 adjoins"}));
    EXPECT_EQ(sectors[2].Name, "complete");
}

TEST_F(WadImport, LogsWhatIsBrokenAndConvertsTheRest) {
    map.AddRooms({{}});
    // Sectors 1 to 4: the first gets no line at all, the second a single one, the third two that
    // join and one apart, the fourth an open chain of three.
    for (int i = 0; i < 4; ++i) map.AddSector({});
    map.AddLine({0, 100}, {0, 200}, 2);
    for (const int y : {300, 301, 400}) map.AddLine({0, y}, {0, y + 1}, 3);
    for (const int y : {500, 501, 502}) map.AddLine({0, y}, {0, y + 1}, 4);
    // The back side names sector 5, but the sectors end at 4.
    map.AddLine({0, 0}, {9, 9}, 0, 5);
    Import();
    EXPECT_THAT(log, HasLines({"    ERROR!!!! Linedef 11 is SKIPPED: it refers to a missing vertex, sidedef or sector",
                               "    sc# 002 has only 1 wall(s)", "    sc# 003 is not closed (3 walls)",
                               "    sc# 004 could not be converted to cycles correctly (3 walls)"}));
    EXPECT_THAT(log, HasLines({"    Deleted WAD Sector # 1", "    Deleted 1 unreferenced sectors"}));
    // With sector 1 deleted, the former sector 3 stands at index 2. It keeps the two walls that
    // join and loses the one at 400.
    EXPECT_THAT(Corners(sectors[2]), ElementsAre(Pair(0, 1), Pair(1, 2)));
}

TEST_F(WadImport, ALineWithinASectorBecomesAThinSectorWhateverItsNumber) {
    // These lines refer to a sector that does not exist and only use up numbers. The line that
    // matters becomes 32772, which a signed 16-bit number could not hold.
    for (int i = 0; i < 32768; ++i) map.AddLine({0, 0}, {0, 64}, 9);
    map.AddRooms({{.tag = 5}});
    map.AddLine({8, 8}, {24, 8}, 0, 0, {.tag = 3, .middle = "GRATE"});
    Import();
    EXPECT_THAT(log, HasSubstr("Linedef 32772 (TAG=3) will be DISCARDED because both sides refer to sector (0)"));
    EXPECT_THAT(log, HasSubstr("Recreated Linedef# 32772 as sc# 001"));
    EXPECT_EQ(sectors[1].Name, "tag005_slave001");
    // The line from (8, 8) to (24, 8) comes back as a wall from (3, 1) to (1, 1), seen from inside
    // the new sector. That sector has three walls, all adjoined to the room around it, and the
    // grate is on both sides of the opening.
    EXPECT_EQ(LineAt(level, {1, 0}), (WallLine{3, 1, 1, 1}));
    for (int wall = 0; wall < 3; ++wall) EXPECT_EQ(PartnerOf(level, {1, wall}).value().sector, 0);
    EXPECT_EQ(sectors[1].Walls[0].MidTx.Name + sectors[0].Walls[6].MidTx.Name, "GRATE.BMGRATE.BM");
}

TEST_F(WadImport, LinesOnTopOfEachOtherBreakNoLink) {
    map.AddRooms({{}, {}});
    // Lies exactly on the wall that the rooms share and has sector 0 on both sides, so a search by
    // position finds more than one candidate. A wall may then stay unadjoined, but an adjoin must
    // lead to a partner.
    map.AddLine({64, 64}, {64, 0}, 0, 0);
    Import();
    for (const SectorItem wall : AllWalls(level))
        EXPECT_TRUE(WallAt(level, wall)->Adjoin == kNone || PartnerOf(level, wall));
}

TEST_F(WadImport, TurnsTypesLightsAndSkiesIntoTheGamesValues) {
    map.AddRooms({{.light = 256, .type = 9, .ceiling_flat = "F_SKY1"},
                  {.light = -8, .type = 5, .tag = 666, .floor_flat = "F_SKY1"},
                  {.light = 167, .type = 15, .tag = 40000}});
    Import("E3M4");
    const auto values = [&](int i) {
        return std::tuple(sectors[i].Ambient, sectors[i].Flag1, sectors[i].CeilingTx.Number, sectors[i].Name);
    };
    // Light is divided by eight and kept within 0 to 31: 256 would give 32 and becomes 31, -8
    // becomes 0, and 167 becomes 20. An invalid type is counted and leaves 0.
    EXPECT_THAT(values(0), testing::FieldsAre(31, 524288 + 9, 9, ""));
    EXPECT_THAT(values(1), testing::FieldsAre(0, 6144 + 384, 5, "tag666"));
    // A tag is unsigned, so 40000 does not turn negative.
    EXPECT_THAT(values(2), testing::FieldsAre(20, 0, 0, "tag40000"));
    EXPECT_EQ(sectors[0].CeilingTx.Name + sectors[1].FloorTx.Name, "SKY3.BMSKY3.BM");
    EXPECT_EQ(sectors[1].SecondAlt, Real48(0.01));
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Found 1 invalid sector types"), HasSubstr("Sector #001  has tag 666")));
}

// The offset of 16 is 2 units and is found in each value. Pegging then decides which height is
// added to it, and that height is taken from the rooms' floors and ceilings.
TEST_F(WadImport, AlignsTexturesByTheirPegging) {
    map.AddRooms({{}, {.floor = 8, .ceiling = 104}, {.floor = 32, .ceiling = 64}},
                 {{.flags = 4 | 2 | 32, .y_offset = 16},
                  {.flags = 4 | 8 | 16 | 128, .middle = "-", .y_offset = 16},
                  {.flags = 1, .middle = "SW1A", .upper = "SW2B", .y_offset = 16}});
    Import();
    const auto values = [&](SectorItem key) {
        const TWALL& wall = *WallAt(level, key);
        return std::vector<double>{1.0 * wall.Flag1, 1.0 * wall.Flag3, wall.MidTx.OffsY, wall.BotTx.OffsY,
                                   wall.TopTx.OffsY};
    };
    // The room is 128 high and its neighbour's floor 8 higher, so the middle gets -(16 + 2) = -18
    // and the bottom -(1 + 2) = -3. The top has its offset alone.
    EXPECT_THAT(values({0, 1}), ElementsAre(1 + 16 + 2048, 4, -18, -3, -2));
    // Unpegged, the middle and the bottom lose their height, while the top gains the drop between
    // the ceilings: (104 - 64) / 8 = 5, which gives -7.
    EXPECT_THAT(values({1, 2}), ElementsAre(1024, 0, -2, -2, -7));
    EXPECT_THAT(values({2, 2}), ElementsAre(16, 2, -6, 2, 2));
    // A switch texture on a solid wall becomes a sign on it.
    EXPECT_EQ(sectors[2].Walls[2].SignTx.Name, "SW1A.BM");
}

TEST_F(WadImport, PlacesThingsWithTheirLogic) {
    map.AddRooms({{}, {.floor = 24}});
    map.AddThing({8, 8}, 1, 360);
    // The flag 16 marks a thing for multiplayer only, so it becomes no object.
    map.AddThing({72, 64}, 3004, 0, 7 | 16);
    map.AddThing({72, 8}, 2012, 135, 4);
    map.AddThing({-500, 500}, 16, 10, 3);
    map.AddThing({4, 8}, 14);
    // Types 11 and 32000 are passed over without a word, while 4000 is unknown.
    for (const int type : {11, 32000, 4000, 4000}) map.AddThing({8, 8}, type);
    Import();
    const auto values = [&](int i) {
        const TOB& object = level.ObjectList.at(i);
        return std::tuple(object.ObClass + " " + object.DataName, object.Sec, object.Y + 0, object.Yaw + 0, object.Diff,
                          object.Seq);
    };
    // Yaw is 90 less DOOM's angle, brought into the circle: 360 gives 90, and 135 gives 315.
    EXPECT_THAT(values(0),
                testing::FieldsAre("SPIRIT SPIRIT", 0, 0, 90, 1, ElementsAre("LOGIC:     PLAYER", "EYE:       TRUE")));
    EXPECT_THAT(values(1), testing::FieldsAre("FRAME MEDIA0.FME", 1, 3, 315, 3, ElementsAre("LOGIC:     MEDKIT")));
    // One medkit becomes two equal objects, which is why the Cyberdemon is number 3 and four
    // objects are counted.
    EXPECT_EQ(level.ObjectList[2], level.ObjectList[1]);
    // Outside the map there is no sector, and the height is then 0.
    EXPECT_THAT(values(3), testing::FieldsAre("SPRITE CYBR.WAX", kNone, 0, 0, -2, testing::_));
    const std::string unknown = "ERROR!!!! Invalid Thing Type 4000 (0xfa0)";
    EXPECT_THAT(log, HasLines({"    WARNING! Object #003 (Cyberdemon) may be a tag 666/667 Boss",
                               "    WARNING! Unconvertible Object (Teleporter destination) at [ 0.50,  1.00]",
                               "    " + unknown, "    " + unknown, "    Created 4 object(s)"}));
    // The log has a line for each thing of an unknown type, but the user is asked just once for
    // that type.
    EXPECT_THAT(prompter.texts, ElementsAre(unknown));
}

}  // namespace
}  // namespace df::kelvor
