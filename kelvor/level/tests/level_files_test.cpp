/*
 * Checks the readers and writers of LEV, O and INF texts against levels built in memory. The round
 * trips format level and parse the text into read, so a difference between the two shows what a
 * format loses. Failing texts are parsed over a filled level, which must then be unchanged. INF
 * classes are attached to the sectors and walls already in level, because their items refer to
 * them by name and number.
 */
#include <gmock/gmock.h>

#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/level/string_parser.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Lines Words(const TStringParser& parser) {
    Lines words;
    for (int i = 1; i < parser.Count(); ++i) words.emplace_back(parser[i]);
    return words;
}

// The time may differ between two runs over the same level, so its line is taken out before texts
// are compared.
Lines WithoutTimeStamp(std::string_view text) {
    Lines lines = SplitLines(text);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("# GENTIME "); });
    return lines;
}

constexpr char kOneTexture[] = "TEXTURES 1\n TEXTURE: A.BM # 000\n";

// Texture numbers are passed as text, so that a case can give -1 or a number beyond the table.
std::string WallLine(std::string_view mid, std::string_view top = "0", std::string_view bot = "0") {
    return "WALL LEFT: 0 RIGHT: 1 MID: " + std::string(mid) + " 0 0 0 TOP: " + std::string(top) +
           " 0 0 0 BOT: " + std::string(bot) +
           " 0 0 0 SIGN: -1 5 5 ADJOIN: 9 MIRROR: 9 WALK: -1 FLAGS: 0 0 0 LIGHT: 65535\n";
}

// The hall holds values that a format easily loses: a negative layer and light, an empty texture
// name and a name of 13 characters. The sprite's Generator of 1 matches the one generator line in
// its Seq.
class LevelFiles : public testing::Test {
protected:
    LevelFiles() {
        TSECTOR& room = level.SectorList[0];
        room.Name = "hall";
        room.Layer = -2;
        room.FloorAlt = 8;
        room.Flag2 = -5;
        room.CeilingTx = {"", 0.25, -3, 7};
        room.Walls[0].MidTx = {"THIRTEEN_C.BM", 0, 1.5};
        room.Walls[0].Light = -2;
        room.Walls[1].SignTx = {"SWITCH.BM", 2, 3};
        level.ObjectList.push_back({.Y = 4,
                                    .Yaw = 90,
                                    .Diff = -2,
                                    .ObClass = "SPRITE",
                                    .DataName = "FOURTEEN_C.WAX",
                                    .Seq = {"LOGIC: GENERATOR X", "ODD: 1", "SOUND: A.VOC", "# note"},
                                    .Generator = 1});
        level.ObjectList.push_back({.ObClass = "FRAME"});
    }

    Level level = GridLevel(2, 1);
    Level read;
    Progress unseen;
};

// SEC:5 stays whole because one character follows its colon; a blank behind it makes two, and the
// word splits.
TEST(StringParser, SplitsAfterColonsOnlyWhenAskedAndTwoCharactersFollow) {
    EXPECT_THAT(Words(TStringParser("  A:bc\tB  ")), ElementsAre("A:bc", "B"));
    EXPECT_THAT(Words(TStringParserWithColon("item:line name: a num:12")),
                ElementsAre("item:", "line", "name:", "a", "num:", "12"));
    EXPECT_THAT(Words(TStringParserWithColon("SEC:5")), ElementsAre("SEC:5"));
    EXPECT_THAT(Words(TStringParserWithColon("SEC:5 ")), ElementsAre("SEC:", "5"));
}

TEST_F(LevelFiles, AreLaidOutAsTheGameReadsThem) {
    const std::string lev = FormatLEV(level, unseen);
    EXPECT_THAT(
        lev,
        HasSubstr("PARALLAX  1024.0000 1024.0000\r\n#\r\n# TEXTURE TABLE\r\n# =============\r\n#\r\nTEXTURES 8\r\n"));
    EXPECT_THAT(lev, HasSubstr(" TEXTURE: BOT.BM       # 001\r\n"));
    // Altitudes change their sign in the text: FloorAlt 8 is written as -8.00.
    EXPECT_THAT(lev, HasSubstr(" FLOOR TEXTURE    3  0.00  0.00 0\r\n FLOOR ALTITUDE   -8.00\r\n"));
    EXPECT_THAT(lev, HasSubstr("  X:  0.00 Z: 16.00 #  1\r\n"));
    // Light -2 is written as its unsigned 16 bits, 65536 - 2 = 65534.
    EXPECT_THAT(
        lev, HasSubstr("  WALL LEFT:  0 RIGHT:  1 MID:   6  0.00  1.50 0 TOP:   7  0.00  0.00 0 BOT:   1  0.00  0.00 0"
                       " SIGN: -1 0.00 0.00 ADJOIN: -1 MIRROR: -1 WALK: -1 FLAGS: 0 0 0 LIGHT: 65534\r\n"));
    EXPECT_THAT(
        FormatO(level, unseen),
        HasSubstr("/* 000 SPIRIT        */\r\nCLASS: SPIRIT  DATA:  0 X: 8.00  Y: 0.00  Z: 8.00  PCH: 0.00  YAW: 0.00 "
                  " ROL: 0.00  DIFF: 0 SEC: 0\r\n SEQ\r\n  LOGIC: PLAYER\r\n  EYE: TRUE\r\n SEQEND\r\n\r\n"));
}

// Under this locale a writer that follows it would turn 0.25 into 0,25, and a reader would stop at
// the point. Formatting the parsed level again also shows differences that lie outside the
// compared lists.
TEST_F(LevelFiles, SurviveARoundTripUnderADecimalComma) {
    const DecimalCommaLocale locale;
    const std::string lev = FormatLEV(level, unseen);
    const std::string objects = FormatO(level, unseen);
    ParseLEV(lev, read, unseen);
    ParseO(objects, {}, read, unseen);
    EXPECT_EQ(read.SectorList, level.SectorList);
    EXPECT_EQ(read.ObjectList, level.ObjectList);
    EXPECT_EQ(read.LayerMin, -2);
    EXPECT_EQ(WithoutTimeStamp(FormatLEV(read, unseen)), WithoutTimeStamp(lev));
    EXPECT_EQ(WithoutTimeStamp(FormatO(read, unseen)), WithoutTimeStamp(objects));
}

// Both spellings share one table entry, so the lower case name comes back in the spelling of that
// entry.
TEST_F(LevelFiles, NamesThatDifferInCaseShareAnEntry) {
    level.SectorList[1].FloorTx.Name = "floor.bm";
    ParseLEV(FormatLEV(level, unseen), read, unseen);
    EXPECT_EQ(read.SectorList[1].FloorTx.Name, "FLOOR.BM");
}

// Keywords may be in lower case and follow a tab, and the 7 of the sector line is not used as an
// index. The name ends at its first blank, abc gives altitude 0, and WALLS 9 does not demand nine
// walls. Reading stops at the Ctrl-Z, so sector 8 does not appear.
TEST_F(LevelFiles, LevReaderTakesWhatOtherEditorsWrite) {
    ParseLEV("AMBIENT 3\n" + std::string(kOneTexture) +
                 "\tsector 7\n name two words\nfloor altitude abc\nFLOOR TEXTURE 0 1 2 3\nWALLS 9\n" + WallLine("0") +
                 "\x1A\nSECTOR 8\n",
             read, unseen);
    ASSERT_EQ(read.SectorList.size(), 1u);
    const TTEXTURE a{"A.BM"};
    // As a signed 16-bit number 65535 is light -1. The offsets 5 5 are dropped because the sign
    // has number -1, while the adjoin to a sector that does not exist is kept.
    const TSECTOR expected{
        .Walls = {{.RightVx = 1, .Adjoin = 9, .Mirror = 9, .Light = -1, .MidTx = a, .TopTx = a, .BotTx = a}},
        .Name = "two",
        .FloorTx = {"A.BM", 1, 2, 3}};
    EXPECT_EQ(read.SectorList[0], expected);
}

TEST_F(LevelFiles, AFailedReadLeavesTheLevelAsItWas) {
    read = level;
    // Several texts hold valid lines before the bad one, so a reader that wrote straight into the
    // level would leave traces. With one texture, 0 is the sole valid number: -1 and 1 are both
    // out of bounds, and without a table 0 is too.
    const std::pair<std::string, const char*> cases[] = {
        {"LEV 9\nSECTOR 0\nAMBIENT dark\n", "'dark' is not a valid integer value"},
        {"SECTOR 0\n" + WallLine("0"), "List index out of bounds"},
        {kOneTexture + ("SECTOR 0\n" + WallLine("-1")), "List index out of bounds"},
        {kOneTexture + ("SECTOR 0\n" + WallLine("0", "-1")), "List index out of bounds"},
        {kOneTexture + ("SECTOR 0\n" + WallLine("0", "0", "-1")), "List index out of bounds"},
        {kOneTexture + ("SECTOR 0\n" + WallLine("0", "0", "1")), "List index out of bounds"},
        {kOneTexture + std::string("SECTOR 0\nFLOOR TEXTURE -1 0 0 0\n"), "List index out of bounds"},
        {"LEV 9\n", "The LEV file holds no sector"},
    };
    for (const auto& test : cases) EXPECT_EQ(ErrorOf([&] { ParseLEV(test.first, read, unseen); }), test.second);
    EXPECT_EQ(ErrorOf([&] { ParseO("CLASS: 3D DATA: -1 X: 0 Y: 0 Z: 0 P 0 Y 0 R 0 D 0", {}, read, unseen); }),
              "List index out of bounds");
    EXPECT_EQ(read.SectorList, level.SectorList);
    EXPECT_EQ(read.ObjectList, level.ObjectList);
    // It would be 9 if the header had been taken over before the failure.
    EXPECT_EQ(read.LEV_VERSION, "2.1");
}

TEST_F(LevelFiles, AMissingFileIsReported) {
    ScriptedPrompter user;
    EditState edit;
    EXPECT_FALSE(LoadLEVFile("absent/A.LEV", read, edit, user, unseen));
    EXPECT_THAT(user.texts, ElementsAre("absent/A.LEV does not exist !"));
}

TEST_F(LevelFiles, OReaderSkipsCommentsAndColoursObjects) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "colours", "[spirit]\nCOLOR=$FF\n");
    ParseO(
        "O 1.1\n# generated\n/* a\nCLASS: hidden\n*/\nCLASS: SPIRIT DATA: 0 X: 1 Y: 2 Z: 3 P 0 Y 0 R 0 DIFF: 1\n# 001\n"
        "CLASS: 3D DATA: 0 X: 0 Y: 0 Z: 0 P 0 Y 0 R 0 DIFF: 1 /* the bridge */\n"
        "CLASS: SPRITE DATA: 5 X: 0 Y: 0 Z: 0 P 0 Y 0 R 0 DIFF: 1 SEC: 4\nCLASS: short\n",
        ObjectColours(folder / "colours"), read, unseen);
    // The class inside the block comment gives no object. Y changes its sign, the colour is found
    // although its section is in lower case, and the comment behind the bridge is not read as a
    // sector. Sprite 5 is not in any table and gets an empty name, whereas -1 throws. The line
    // that is too short still gives an object, with sector and colour 0.
    const std::vector<TOB> expected = {
        {.X = 1, .Y = -2, .Z = 3, .Diff = 1, .ObClass = "SPIRIT", .DataName = "SPIRIT", .Col = 0xFF},
        {.Sec = kNone, .Diff = 1, .ObClass = "3D"},
        {.Sec = 4, .Diff = 1, .ObClass = "SPRITE"},
        {.Sec = 0, .Col = 0},
    };
    EXPECT_EQ(read.ObjectList, expected);
    EXPECT_NO_THROW(ParseO(FormatO(read, unseen), {}, read, unseen)) << "an object without a class can be read again";
}

TEST_F(LevelFiles, InfClassesGoToTheSectorOrWallThatTheirItemNames) {
    level.SectorList[1].Flag1 = kDoorFlag | kExplodingFlag | kSecretFlag;
    EXPECT_EQ(ErrorOf([&] { ParseINF("items many", level, unseen); }), "'many' is not a valid integer value");
    // Five items are declared but four found, as the one in the comment does not count. The hall
    // has walls 0 to 3, and Hall differs from hall in case, so the classes under num 4 and under
    // Hall are attached to nothing.
    ParseINF(R"(
        items 5
        /* not now
           item: sector name: hall
        */
        item:sector name:hall
          class: elevator door
            slave: other
            slave:
          class: teleporter chute
        item: line name: hall num: 3
          class: trigger
            client: hall
        item: line name: hall num: 4
          class: trigger
            client: lost
        item: sector name: Hall
          class: elevator inv)",
             level, unseen);

    const TSECTOR& hall = level.SectorList[0];
    // A slave without a name becomes (none). The teleporter is kept as an empty class that is no
    // elevator, and it is what sets Trigger on the hall.
    EXPECT_THAT(
        hall.InfClasses,
        ElementsAre(TInfClass{.IsElevator = true, .SubClass = "door", .Slaves = {"other", "(none)"}}, TInfClass{}));
    EXPECT_THAT(hall.Walls[3].InfClasses, ElementsAre(TInfClass{.SubClass = "(trigger)", .Slaves = {"hall"}}));
    EXPECT_TRUE(hall.Elevator && hall.Trigger && hall.Walls[3].Trigger && !hall.Walls[3].Elevator);
    // These two classes come from Flag1 and not from the text; the secret flag sets Secret and
    // adds no class.
    EXPECT_THAT(level.SectorList[1].InfClasses, ElementsAre(DoorFlagClass(), ExplodingFlagClass()));
    EXPECT_TRUE(level.SectorList[1].Secret);
    EXPECT_EQ(level.INFItemsDeclared, 5);
    EXPECT_EQ(level.INFItemsFound, 4);

    // An absent INF is no error: the earlier classes are cleared and INFLoaded is still set.
    LoadINFFile("absent.INF", level, unseen);
    EXPECT_TRUE(hall.InfClasses.empty() && !hall.Walls[3].Trigger && level.INFLoaded);
}

}  // namespace
}  // namespace df::kelvor
