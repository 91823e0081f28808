/*
 * Tests how INF text becomes items and text again, and how two edits follow a sector's name or a
 * wall's number through all items. Both edits change an item's own name or number as well as the
 * references inside its lines. Those lines are kept as text, so the expected results are spelled
 * out character by character.
 */
#include "skarn/document/inf_file.h"

#include <gmock/gmock.h>

namespace df::skarn {
namespace {

using testing::ElementsAre;

TEST(Inf, ReadsEveryLiveItemAndRoundTripsUnchanged) {
    // The count of 1 does not limit the reading, and the item inside the comment is dropped. The
    // level item has no seqend and ends where the next item begins.
    const CInfFile inf = ReadInf(
        "INF 1.0\nPARALLAX 1 2\nitems 1\n/*\nitem: sector name: gone\n*/\n"
        "item: LINE name: Hall num: 3\n seq\n master: off\n class: trigger\n  stop:10\n  no colon\n"
        "  /* speed: 1\n  speed: 2 */\n  # speed: 3\n  adjoin: 0 a 1 b 2 \n  sequel: 4 /* kept */\n"
        " CLASS: elevator inv\n seqend\n"
        "item: level\n seq\n amb_sound:\ta.voc\nitem: line name: num: 2\n");
    // A second class within one seq starts another item of the same name and number, so the first
    // LINE gives two. A line without a colon gets an empty key, and sequel is not taken for seq.
    EXPECT_THAT(inf.m_pItems, ElementsAre(CInfItem{"LINE",
                                                   "Hall",
                                                   3,
                                                   {"master:\toff", "class:\ttrigger", "stop:\t10", "\tno colon",
                                                    "adjoin:\t0 a 1 b 2 ", "sequel:\t4 /* kept */"}},
                                          CInfItem{"LINE", "Hall", 3, {"CLASS:\televator inv"}},
                                          CInfItem{"level", "", -1, {"amb_sound:\ta.voc"}}, CInfItem{"line", "", 2}));
    const std::string text = WriteInf(inf, "1.00");
    EXPECT_THAT(text,
                testing::HasSubstr("PARALLAX  1.0000 2.0000\r\n#\r\nitems 4\r\n"
                                   "item: LINE            name: Hall       num:   3\r\n\tseq\r\n\t\tmaster:\toff\r\n"));
    EXPECT_EQ(ReadInf(text), inf);
}

TEST(Inf, RenamesASectorOnlyWhereItIsMeant) {
    // The key and the position decide which word is a sector. In an adjoin these are words 1 and
    // 3, counted from 0, so of the four 1s in "1 1 1 b 1" just the second changes. In a message,
    // complete is a sector after the stop number, but not as the first word.
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"door", "MESSAGE:\t1 Door(3) m_trigger", "MESSAGE:\t1 door.new(3) m_trigger"},
        {"door", "adjoin:\t0 door 1 door 2 ", "adjoin:\t0 door.new 1 door.new 2 "},
        {"door", "adjoin:\t0 door_1 1 door 2", "adjoin:\t0 door_1 1 door.new 2"},
        {"door", "client:\tbackdoor", "client:\tbackdoor"},
        {"door", "slave:\tdoor 90", "slave:\tdoor.new 90"},
        {"door", "target:\tdoor", "target:\tdoor.new"},
        {"door", "texture:\t1 0 door", "texture:\t1 0 door.new"},
        {"door", "stop:\tdoor hold", "stop:\tdoor.new hold"},
        {"door", "class:\televator door", "class:\televator door"},
        {"complete", "message:\t1 complete complete 2", "message:\t1 door.new complete 2"},
        {"complete", "message:\tcomplete 2", "message:\tcomplete 2"},
        {"1", "adjoin:\t1 1 1 b 1", "adjoin:\t1 door.new 1 b 1"},
        {"", "message:\tdone", "message:\tdone"},
    };
    for (const auto& [name, before, after] : cases) {
        CInfFile inf{.m_pItems = {{"sector", "DOOR", -1, {before}}, {"level"}}};
        inf.RenameSector(name, "Door.New");
        EXPECT_EQ(inf.m_pItems[0].m_lines[0], after);
        // Names match in any case and the new one is stored in lower case. The row is compared as
        // a string because two char pointers would compare by address.
        EXPECT_EQ(inf.m_pItems[0].m_strName, std::string(name) == "door" ? "door.new" : "DOOR");
        // The row with the empty name must not give a name to items that have none.
        EXPECT_EQ(inf.m_pItems[1].m_strName, "");
    }
}

TEST(Inf, RenumbersTheWallsOfOneSector) {
    CInfFile inf{.m_pItems = {{"line", "S", 5, {"adjoin:\t9 s 5 t 5 ", "adjoin:\t9 s 4 s 9", "message:\t7 s(9) done"}},
                              {"line", "s", 4, {"message:\t0 ss(9) done", "client:\ts(5)"}},
                              {"sector", "s"}}};
    // With true, the walls after 4 move up by 1: 5 becomes 6 and 9 becomes 10, while 4 stays. The
    // leading 9 of an adjoin is a stop, and t and ss are other sectors.
    EXPECT_TRUE(inf.RenumberWalls("s", 4, 1, true));
    EXPECT_THAT(
        inf.m_pItems,
        ElementsAre(CInfItem{"line", "S", 6, {"adjoin:\t9 s 6 t 5 ", "adjoin:\t9 s 4 s 10", "message:\t7 s(10) done"}},
                    CInfItem{"line", "s", 4, {"message:\t0 ss(9) done", "client:\ts(6)"}}, CInfItem{"sector", "s"}));

    // With false, wall 4 alone gets the new number 0. The result tells whether anything matched,
    // so wall 3 gives false below.
    EXPECT_TRUE(inf.RenumberWalls("s", 4, 0, false));
    EXPECT_EQ(inf.m_pItems[0].m_lines[1], "adjoin:\t9 s 0 s 10");
    EXPECT_EQ(inf.m_pItems[1].m_nNum, 0);
    EXPECT_FALSE(inf.RenumberWalls("s", 3, 0, false));
}

}  // namespace
}  // namespace df::skarn
