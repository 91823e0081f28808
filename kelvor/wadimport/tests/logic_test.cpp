/*
 * Checks the elevators and triggers that an import makes from linedef actions and sector types,
 * mostly by the INF text. An action's words come from the reference file, so some tests write
 * actions of their own before importing. Rooms stand in a row, and the actions are listed for the
 * lines at their right ends: wall 1 of the first room and wall 2 of those after it. Heights and
 * lights appear divided by eight.
 */
#include "common/base/ini_file.h"
#include "kelvor/wadimport/tests/import_fixture.h"

namespace df::kelvor {
namespace {

using testing::HasSubstr;

class ImportedLogic : public ImportTest {
protected:
    // Changes the copy in the temporary folder, so the definition lasts for this test only. The
    // conversion reads it at the next Import.
    void DefineAction(int number, const std::string& words) {
        IniFile::Update(home / "KLVDATA/DOOMDATA.KLV",
                        [&](IniFile& file) { file.WriteString("LineDef_Actions", Decimal(number), words); });
    }
};

// The door's ceiling is at 0 and its neighbours' at 16 and 12. It opens to one below the lower of
// them, 12 - 1 = 11. The action on the last room has no sector behind its wall to move, so it is
// only logged.
TEST_F(ImportedLogic, AHandDoorIsOneElevatorThatAnswersItself) {
    map.AddRooms({{}, {.ceiling = 0}, {.ceiling = 96}}, {{.action = 26, .upper = "SW1X"}, {}, {.action = 1}});
    Import();
    EXPECT_THAT(inf, testing::StartsWith(JoinLines({"INF 1.0",
                                                    "",
                                                    "LEVELNAME SECBASE",
                                                    "",
                                                    "items 9",
                                                    "",
                                                    "item: sector name: complete",
                                                    " seq",
                                                    "  class: elevator move_floor",
                                                    "   speed: 0",
                                                    "   stop: 1 hold",
                                                    "   stop: 2 complete",
                                                    " seqend",
                                                    "",
                                                    "",
                                                    "item: sector name: adj000",
                                                    " seq",
                                                    "  class: elevator move_ceiling",
                                                    "   event_mask: 32",
                                                    "   key: blue",
                                                    "   speed: 9",
                                                    "   stop:  0.00 hold",
                                                    "   stop: 11.00 4",
                                                    " seqend"})));
    EXPECT_TRUE(sectors[1].Elevator);
    EXPECT_THAT(log, HasSubstr("ERROR!!!! \"A\" action on unadjoined wall sc# 002 wl# 02"));
}

// Two sectors carry the tag: the first gets the elevator and the second becomes its slave. The
// second action on the tag finds that elevator and adds only a trigger for it, with its own masks.
// The exit works on the sector named complete instead.
TEST_F(ImportedLogic, TheFirstActionOnATagMakesItsElevatorAndEachGetsATrigger) {
    map.AddRooms({{}, {.floor = 64, .tag = 1200}, {.tag = 1200}},
                 {{.action = 62, .tag = 1200, .upper = "SW1X"}, {.action = 24, .tag = 1200}, {.action = 11}});
    Import();
    EXPECT_THAT(inf, HasLines({"item: sector name: tag1200",
                               " seq",
                               "  class: elevator move_floor",
                               "   speed: 18",
                               "   stop:  8.00 hold",
                               "     message: 0 trg000(1) done",
                               "   stop:  0.00 3",
                               "    slave: tag1200_slave001",
                               " seqend",
                               "",
                               "item: line name: trg000 num: 1",
                               " seq",
                               "  class: trigger switch1",
                               "   event_mask: 16",
                               "    client: tag1200",
                               "     message: goto_stop 1",
                               " seqend",
                               "",
                               "item: line name: tag1200 num: 2",
                               " seq",
                               "  class: trigger single",
                               "   event_mask: 256",
                               "   entity_mask: 8",
                               "    client: tag1200",
                               "     message: goto_stop 1",
                               " seqend",
                               "",
                               "item: line name: tag1200_slave001 num: 2",
                               " seq",
                               "  class: trigger single",
                               "   event_mask: 16",
                               "    client: complete",
                               "     message: next_stop",
                               " seqend"}));
    EXPECT_THAT(log, HasSubstr("Elevator was already created at sc# 001 wl# 02"));
}

TEST_F(ImportedLogic, CrushersStepsAndLightsGetTheirStops) {
    map.AddRooms({{.tag = 1}, {.ceiling = 56, .tag = 2}, {.light = 80, .tag = 3}},
                 {{.action = 73, .tag = 1}, {.action = 92, .tag = 2}, {.action = 80, .tag = 3}});
    Import();
    // The crusher goes between its own ceiling at 16 and one above its floor, with no hold at
    // either end.
    EXPECT_THAT(inf, HasLines({"   master: off", "   speed: 4", "   stop: 16.00 1", "   stop:  1.00 1", " seqend"}));
    EXPECT_EQ(sectors[0].Flag1, 512);
    // Each use raises the floor by 24 / 8 = 3. The stops end at 6, as the next one, 9, would pass
    // the ceiling at 56 / 8 = 7.
    EXPECT_THAT(inf, HasLines({"   stop:  0.00 hold", "   stop:  3.00 hold", "   stop:  6.00 hold", " seqend"}));
    EXPECT_THAT(inf,
                HasLines({"  class: elevator change_light", "   speed: 0", "   stop: 10 hold", "   stop: 20 hold"}));
}

// Sector 0 is a pentagon with its floor at 10 and its ceiling at 100. Its neighbours lie 3 and 2
// below, level with it, and 2 and 3 above, so each search has a nearer and a farther candidate and
// an equal one that it must pass over.
TEST_F(ImportedLogic, EachKeywordFindsItsAltitude) {
    map.AddSector({.floor = 80, .ceiling = 800, .tag = 1});
    const MapSketch::Point corners[] = {{0, 0}, {0, 8}, {8, 16}, {16, 8}, {16, 0}};
    for (int i = 0; const int difference : {-24, -16, 0, 16, 24}) {
        map.AddSector({.floor = 80 + difference, .ceiling = 800 + difference});
        // The remainder joins the fifth side to the first corner, which closes the pentagon. Only
        // the first side carries the action.
        map.AddLine(corners[i], corners[(i + 1) % 5], 0, i + 1, {.action = i == 0 ? 200 : 0, .tag = 1});
        ++i;
    }
    const std::pair<std::string, double> cases[] = {
        {"FLO", 10}, {"FL1", 11}, {"SLX", 14}, {"CEI", 100}, {"LHC", 102}, {"LH1", 101}, {"LLC", 97},   {"HHC", 103},
        {"HLC", 98}, {"LHF", 12}, {"LLF", 7},  {"HHF", 13},  {"HLF", 8},   {"HL1", 9},   {"-2.5", -2.5}};
    for (const auto& [word, altitude] : cases) {
        // The first stop is fixed at 1 and the second is the word under test, held for 77. The
        // same map is imported anew for each word.
        DefineAction(200, "T MF 1 e 1 - 2 1 " + word + " - 77 - test");
        Import();
        EXPECT_THAT(inf,
                    HasLines({"   event_mask: 4", "   stop:  1.00 hold", "   stop: " + Fixed(altitude, 2, 5) + " 77"}))
            << word;
    }
}

// The lone room has no neighbour, so LH1 falls back to the room's own ceiling. Both stops are 16,
// not 15, because the keyword's adjustment is left out.
TEST_F(ImportedLogic, AStopThatNoNeighbourGivesIsTheSectorsOwnAltitude) {
    map.AddRooms({{.tag = 1}}, {{.action = 2, .tag = 1}});
    Import();
    EXPECT_THAT(inf, HasLines({"   stop: 16.00 hold", "   stop: 16.00 hold"}));
    EXPECT_THAT(log, HasSubstr("sc# 000 has no neighbour for the stop LH1"));
}

TEST_F(ImportedLogic, AnActionThatCannotBeConvertedIsReportedAndWritesNothing) {
    // The first definition ends before its description, the second would climb in steps of 0
    // without end, and the third has a stop that is neither a number nor a keyword.
    DefineAction(200, "T MF 1 W 1 N 2 FLO CEI - - -");
    DefineAction(201, "T MF 1 W 1 N S FLO 0 - - - endless");
    DefineAction(202, "T MF 1 W 1 N 2 FLO TOP - - - unknown stop");
    // The last room has tag 1, so the actions on that tag fail by their own fault and not for want
    // of a sector. The first line has no tag, and no sector has tag 7.
    map.AddRooms({{}, {}, {}, {}, {}, {.tag = 1}}, {{.action = 2},
                                                    {.action = 2, .tag = 7},
                                                    {.action = 256 + 2, .tag = 1},
                                                    {.action = 200, .tag = 1},
                                                    {.action = 201, .tag = 1},
                                                    {.action = 202, .tag = 1}});
    Import();
    // The same 8 items as an import without any logic, so no half-made elevator is left behind.
    EXPECT_EQ(level.INFItemsFound, 8);
    const std::string faulty = "    ERROR!!!! in DOOMDATA.KLV [Linedef_Actions] item ";
    EXPECT_THAT(log,
                HasLines({"    ERROR!!!! Invalid TAG sc# 000 wl# 01", "    ERROR!!!! Invalid TAG sc# 001 wl# 02",
                          "    ERROR!!!! Invalid Linedef action 258", faulty + "200", faulty + "201", faulty + "202"}));
    EXPECT_THAT(prompter.texts, testing::Contains("ERROR!!!! Invalid Linedef action 258").Times(2));
}

// Only the scrolling wall gets an elevator. Teleporters and rising stairs have no counterpart and
// are left as warnings with their place, to be finished by hand.
TEST_F(ImportedLogic, WallsScrollAndTheOtherSpecialCasesAreLogged) {
    map.AddRooms({{}, {}, {}}, {{.action = 48}, {.action = 97}, {.action = 7}});
    Import();
    EXPECT_EQ(sectors[0].Walls[1].Flag1, 448 + 16);
    EXPECT_THAT(inf, HasLines({"item: sector name: swl000", " seq", "  class: elevator scroll_wall", "   angle: 90",
                               "   speed: 20"}));
    EXPECT_THAT(log, HasLines({"    WARNING! Wall sc# 001 wl# 02 is a teleporter",
                               "    WARNING! Wall sc# 002 wl# 02 starts rising stairs"}));
}

TEST_F(ImportedLogic, ALightHasItsOwnElevatorUnlessItsSectorIsNamed) {
    map.AddRooms({{.light = 192, .type = 12}, {.light = 80, .type = 2, .tag = 4}});
    Import();
    // The unnamed sector changes between its own light, 192 / 8 = 24, and its dimmest neighbour's,
    // 80 / 8 = 10.
    EXPECT_THAT(inf, HasLines({"item: sector name: li_blk0.5_000", " seq", "  class: elevator change_light",
                               "   speed: 0", "   stop: 24 0.1", "   stop: 10 0.4", " seqend"}));
    // The tagged sector has a name, so it joins the shared elevator, whose stops of 20 and 31 take
    // no account of the sector's own light.
    EXPECT_THAT(inf, HasLines({"/* Handles the blink 0.5 special sector type */", "item: sector name: light_blk0.5",
                               " seq", "  class: elevator change_light", "   speed: 0", "   stop: 20 0.4",
                               "   stop: 31 0.1", "    slave: tag004", " seqend"}));
    EXPECT_THAT(log, HasLines({"    Made 1 li_blk0.5_ elevator(s)", "*** Approximate Other Sector Lights",
                               "    Made 1 light_blk0.5 slave(s)"}));
    // The type was negated while the lights were made and must be positive again at the end.
    EXPECT_EQ(sectors[0].CeilingTx.Number, 12);
}

TEST_F(ImportedLogic, TimedDoorsAndLiquidsMove) {
    map.AddRooms({{.type = 10},
                  {.ceiling = 0, .type = 14},
                  {.type = 10, .tag = 1},
                  {.floor_flat = "NUKAGE1", .ceiling_flat = "LAVA1"},
                  {.floor_flat = "RROCK05"}});
    Import();
    // The first door starts open at 16 and shuts after 30 seconds; the second starts shut at 0 and
    // opens after 300. Both end with terminate, so they move once.
    EXPECT_THAT(inf, HasLines({"   speed: 30", "   stop: 16.00 30", "   stop:  0.00 terminate"}));
    EXPECT_THAT(inf, HasLines({"   speed: 30", "   stop:  0.00 300", "   stop: 16.00 terminate"}));
    // The third room has the same type as the first, but its tag gives it a name, so it gets no
    // timer.
    EXPECT_THAT(log, HasSubstr("Close 30 sec : elevator already exists at sc# 002"));
    EXPECT_THAT(inf,
                HasLines({"   stop: 2 0.7", "    slave: slave_floor_000", "    slave: slave_floor_001", " seqend"}));
    // The sector with liquid above and below keeps the name that the floor step gave it, and so is
    // a slave of both elevators.
    EXPECT_THAT(inf, testing::EndsWith(JoinLines({"  class: elevator scroll_ceiling", "   speed: 0", "   angle: 90",
                                                  "   stop: 0 0.7", "   stop: 2 0.7", "   stop: 1.7 0.5",
                                                  "   stop: 2 0.7", "    slave: slave_floor_000", " seqend"})));
    // Both floors are animated, but only the nukage gets a second altitude; the rock stays at 0.
    EXPECT_EQ(sectors[3].SecondAlt, -2);
    EXPECT_EQ(sectors[4].SecondAlt, 0);
}

}  // namespace
}  // namespace df::kelvor
