/*
 * Tests the two ways of examining a level: the consistency report and queries. The report tests
 * plant faults and compare the lines of text, including headings that appear even when nothing is
 * wrong. The query tests run criteria over a small set of contrasting sectors and objects, and
 * read the hits from the multiselection that the query leaves behind. Upper and lower case,
 * numbers that do not exist and the order of hits matter throughout.
 */
#include "kelvor/editing/checks.h"
#include "kelvor/editing/query.h"
#include "kelvor/editing/tests/editing_fixture.h"
#include "tests/support/expectations.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using enum Operator;

class Checks : public EditingTest {
protected:
    Lines Report() {
        Progress unseen;
        Lines texts;
        for (const ReportLine& line : ConsistencyReport(level, unseen)) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(Checks, ListEveryFindingUnderItsHeading) {
    // Three rooms have no sector 999.
    Wall(0, 0).Adjoin = 999;
    // Wall 1 has no adjoin, so Walk must be -1 too.
    Wall(0, 1).Walk = 3;
    // Rooms have walls 0 to 3. This one fault is also reported at {0, 2}, whose partner no longer
    // points back.
    Wall(1, 0).Mirror = 4;
    // Wall {2, 1} exists but is free, which gives two findings here and a third at {2, 0}, whose
    // partner now points elsewhere.
    Wall(1, 2).Mirror = 1;
    Sector(0).FloorAlt = 17;
    // A floor level with the ceiling of 16 is accepted; only the 17 above is reported.
    Sector(1).FloorAlt = 16;
    Sector(2).Vertices.emplace_back();
    // The capital letter keeps this from counting as the required \"complete\".
    Sector(2).Name = "Complete";
    // The level already has a player start as object 0, which makes this one the duplicate.
    level.ObjectList.push_back({.X = 40, .Z = 8, .Seq = {"eye: true"}});
    level.ObjectList.push_back({.X = 400});
    level.INFItemsDeclared = 5;
    level.INFItemsFound = 4;

    EXPECT_THAT(
        Report(),
        ElementsAre(
            "===============   GEOMETRY CONSISTENCY CHECKS       ==============",
            "---------------   Adjoin/Mirror/Walk Consistency    --------------",
            "WL    0 SC    0     Adjoin does not exist", "WL    1 SC    0     Adjoin is -1, Mirror/Walk should be -1",
            "WL    2 SC    0     Reverse Mirror is not correct", "WL    0 SC    1     Mirror does not exist",
            "WL    2 SC    1     Reverse Adjoin is not correct", "WL    2 SC    1     Reverse Mirror is not correct",
            "WL    0 SC    2     Reverse Mirror is not correct",
            "---------------   Sector Checks                     --------------",
            "SC    2             Number of VX and WL don't match", "SC    0             Floor higher than Ceiling",
            "===============   OBJECTS CONSISTENCY CHECKS        ==============",
            "---------------   Player Starts                     --------------",
            "OB    1             Duplicate Player Start",
            "---------------   Object Layering                   --------------",
            "OB    2             No Sector found for object",
            "===============   INF CONSISTENCY CHECKS            ==============",
            "                  Found 4 items instead of 5", "                  No \"complete\" sector found"));
    // The report also stores the sector it finds in each object.
    EXPECT_EQ(level.ObjectList[1].Sec, 2);
}

TEST_F(Checks, FindTheRoomOfEachObjectWhereRoomsTouchWithoutAdjoins) {
    for (TSECTOR& sector : level.SectorList) {
        // Without links a search cannot tell neighbours by their adjoins.
        for (TWALL& wall : sector.Walls) wall.Adjoin = wall.Mirror = wall.Walk = kNone;
    }
    // The nearest wall is at x = 16, where a wall of room 0 and one of room 1 coincide, so
    // distance alone cannot decide. The same holds for 27 and the walls at 32.
    level.ObjectList.push_back({.X = 11, .Z = 8});
    level.ObjectList.push_back({.X = 27, .Z = 8});
    EXPECT_THAT(Report(), testing::Not(testing::Contains(testing::HasSubstr("No Sector found"))));
    EXPECT_EQ(level.ObjectList[1].Sec, 0);
    EXPECT_EQ(level.ObjectList[2].Sec, 1);
}

TEST_F(Checks, FindNothingInASoundLevelUntilItsPlayerIsGone) {
    Sector(1).Name = "complete";
    // Seven headings and no findings.
    EXPECT_EQ(Report().size(), 7);
    EXPECT_FALSE(level.Modified);
    level.ObjectList.clear();
    EXPECT_THAT(Report(), testing::Contains("                   Player Start is missing"));
}

class Queries : public EditingTest {
protected:
    Queries() {
        Sector(0).Name = "elev1";
        Sector(1).Name = "Elev2";
        Sector(0).Flag1 = 2;
        // The sign bit checks that flags are compared as bits even when the number is negative.
        Sector(1).Flag1 = 2 | INT32_MIN;
        Sector(1).FloorAlt = 0.1;
        Sector(2).FloorAlt = -4;
        Sector(2).FloorTx.Name = "lava.bm";
        Sector(2).Layer = 1;
        // Two of the objects have no usable sector: one is set to none, the other to 77, which
        // does not exist.
        level.ObjectList = {{.Sec = 0, .ObClass = "SAFE"}, {.Sec = kNone, .Generator = 1}, {.Sec = 2}, {.Sec = 77}};
    }

    // The list of fields depends on the map mode, so that must be set first. The name has to be in
    // the list, since the result of the search is used unchecked.
    Criterion Where(std::string_view name, Operator op, const std::string& value) {
        return {&*std::ranges::find(QueryFields(edit.MapMode), name, &QueryField::name), op, value};
    }

    // The numbers of the sectors or objects found, or the message.
    std::string Hits(const Query& query) {
        const std::string error = ErrorOf([&] { RunQuery(level, edit, query); });
        if (error != "(no error)") return error;
        std::string hits;
        // Numbers are run together, so 02 means 0 and 2; this is clear only while they have one
        // digit.
        for (const int number : edit.MapMode == Mode::kSectors ? edit.SCMultis : edit.OBMultis) hits += Decimal(number);
        return hits;
    }
};

// Names respect case, so \"elev\" misses \"Elev2\", while textures ignore it. An empty text is
// like every name. One common bit is enough for kSet: 3 finds sectors with only bit 2. Objects
// without a sector match kNoSector and drop out of other layer tests.
TEST_F(Queries, EachOperatorSelectsWhatItSays) {
    const struct {
        Mode mode;
        const char* field;
        Operator op;
        const char* value;
        const char* hits;
    } cases[] = {
        {Mode::kSectors, "Name", kLike, "elev", "0"},
        {Mode::kSectors, "Name", kLike, "", "012"},
        {Mode::kSectors, "Name", kDifferent, "elev2", "012"},
        {Mode::kSectors, "Floor Texture", kEqual, "LAVA.BM", "2"},
        {Mode::kSectors, "Floor Texture", kLike, "LAV", "2"},
        {Mode::kSectors, "Flag1", kEqual, "2", "0"},
        {Mode::kSectors, "Flag1", kSet, "3", "01"},
        {Mode::kSectors, "Flag1", kSet, "2147483648", "1"},
        {Mode::kSectors, "Flag1", kReset, "2", "2"},
        {Mode::kSectors, "Flag1", kSet, "1.5", "Invalid value for Flag1 !"},
        {Mode::kSectors, "Floor Altitude", kEqual, "0.1", "1"},
        {Mode::kSectors, "Floor Altitude", kDifferent, "0", "12"},
        {Mode::kSectors, "Floor Altitude", kGreater, "0", "1"},
        {Mode::kSectors, "Floor Altitude", kGreaterOrEqual, "0", "01"},
        {Mode::kSectors, "Floor Altitude", kLess, "0", "2"},
        {Mode::kSectors, "Floor Altitude", kLessOrEqual, "0", "02"},
        {Mode::kObjects, "Class", kEqual, "SAFE", "0"},
        {Mode::kObjects, "Generator", kYes, "", "1"},
        {Mode::kObjects, "Generator", kNo, "", "023"},
        {Mode::kObjects, "Layer", kDifferent, "0", "2"},
        {Mode::kObjects, "Layer", kNoSector, "0", "13"},
    };
    for (const auto& [mode, field, op, value, hits] : cases) {
        // Must come before Where, which looks the field up by mode.
        edit.MapMode = mode;
        EXPECT_EQ(Hits({{Where(field, op, value)}}), hits) << field << ' ' << Caption(op) << ' ' << value;
    }
}

TEST_F(Queries, ABadValueCountsOnlyOnceItIsReachedAndChangesNothing) {
    edit.SCMultis = {2};
    const Criterion bad = Where("Ceiling Altitude", kEqual, "abc");
    // No sector passes the first criterion, so \"abc\" is never read as a number. In the next
    // query sector 0 passes, and the error appears.
    EXPECT_EQ(Hits({{Where("Name", kEqual, "none"), bad}}), "No Hits !");
    EXPECT_EQ(Hits({{Where("Name", kEqual, "elev1"), bad}}), "Invalid value for Ceiling Altitude !");
    EXPECT_THAT(edit.SCMultis, ElementsAre(2));
}

TEST_F(Queries, HitsReplaceLeaveOrJoinTheMultiselection) {
    const auto result_of = [&](bool multiselection_only, QueryResult result) {
        // Flag 2 is set in sectors 0 and 1, so only 1 is both a hit and already selected.
        edit.SCMultis = {2, 1};
        return Hits({{Where("Flag1", kSet, "2")}, multiselection_only, result});
    };
    EXPECT_EQ(result_of(false, QueryResult::kReplace), "01");
    EXPECT_EQ(result_of(true, QueryResult::kReplace), "1");
    EXPECT_EQ(result_of(true, QueryResult::kSubtract), "2");
    // Adding keeps the old order 2, 1 and appends 0, without listing 1 twice.
    EXPECT_EQ(result_of(false, QueryResult::kAdd), "210");
}

TEST_F(Queries, AWallIsOnTheLayerOfItsSector) {
    edit.MapMode = Mode::kWalls;
    // Both walls have a sign, but only sector 2 is on layer 1.
    Wall(0, 1).SignTx.Name = Wall(2, 3).SignTx.Name = "SWITCH.BM";
    RunQuery(level, edit, {{Where("Sgn Texture", kDifferent, ""), Where("Layer", kEqual, "1")}});
    EXPECT_THAT(edit.WLMultis, ElementsAre(SectorItem{2, 3}));
}

}  // namespace
}  // namespace df::kelvor
