/*
 * Runs the sector, wall, vertex and object sheets on a small level of three sectors. Typed texts
 * go in through Commit or ForceField, and the tests then look at the level, the refusal or the
 * captions of the prompter. All four sheets share one workspace, so what a test sets in edit or
 * level acts on each of them. Rows are given by index and must follow the order of the sheets'
 * tables.
 */
#include <gmock/gmock.h>

#include <map>

#include "kelvor/editors/properties/object_sheet.h"
#include "kelvor/editors/properties/sector_sheet.h"
#include "kelvor/editors/properties/vertex_sheet.h"
#include "kelvor/editors/properties/wall_sheet.h"
#include "kelvor/level/inf_file.h"
#include "tests/support/expectations.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/locations.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Must equal the text that ErrorOf gives when the call raises no error, since outcomes are
// compared as strings.
constexpr const char* kAccepted = "(no error)";

class Sheets : public testing::Test {
protected:
    // Commits the filled texts with these typed over them, and gives the refusal.
    std::string Commit(PropertySheet& sheet, const std::map<int, std::string>& typed) {
        // The whole set of rows is sent, as Commit expects; those not typed over keep the sheet's
        // own text and count as unchanged. A current item is needed for this.
        Lines texts = sheet.Texts();
        for (const auto& [row, text] : typed) texts[row] = text;
        return ErrorOf([&] { sheet.Commit(texts, prompter); });
    }

    std::string Force(PropertySheet& sheet, int row, std::string_view text) {
        return ErrorOf([&] { sheet.ForceField(row, text, prompter); });
    }

    // Declared first because members are initialised in order: the references below bind into it,
    // and the sheets keep a reference to it.
    Workspace workspace{.level = GridLevel(3, 1), .settings = {.ProgramDir = SourceDataFolder()}};
    Level& level = workspace.level;
    std::vector<TSECTOR>& rooms = level.SectorList;
    EditState& edit = workspace.edit;
    ScriptedPrompter prompter;
    SectorSheet sector{workspace};
    WallSheet wall{workspace};
    VertexSheet vertex{workspace};
    ObjectSheet object{workspace};
};

// Several cases sit on either side of a limit, such as 19 and 20 characters for a sector name or
// 359.99 and 360 for Yaw. The message tells which step refused: -10 is a readable Layer outside
// its range, while 32768 does not fit 16 bits and is already a wrong value when parsed.
TEST_F(Sheets, RowsTakeWhatFitsAndRefuseTheRestWithoutWritingAnything) {
    const struct {
        PropertySheet& sheet;
        int row;
        std::string text;
        std::string outcome;
    } cases[] = {
        {sector, 0, std::string(19, 'n'), kAccepted},
        {sector, 0, std::string(20, 'n'), "Name too long"},
        {sector, 0, "two words", "Wrong value for Name"},
        {sector, 1, "-1", "Ambient must be >= 0"},
        {sector, 1, "32768", "Wrong value for Ambient"},
        {sector, 2, "-2", "Flag1 must be >= 0"},
        {sector, 3, "2147483648", "Wrong value for Flag2"},
        {sector, 5, "16", "Ceiling must be higher than Floor"},
        {sector, 6, "ABCDEFGHI.BM", kAccepted},
        {sector, 6, "ABCDEFGHIJ.BM", "Floor Name too long"},
        {sector, 7, "1e300", "Wrong value for Floor X Offset"},
        {sector, 9, "4294967295", "Wrong value for Floor # (unused integer)"},
        {sector, 10, "0", "Ceiling must be higher than Floor"},
        {sector, 16, "9", kAccepted},
        {sector, 16, "-10", "Layer must be between -9 and +9"},
        {wall, 0, "2", kAccepted},
        {wall, 0, "3", "Adjoin must be an existing sector"},
        {wall, 0, "-2", "Adjoin must be >= -1"},
        {wall, 3, "-20", kAccepted},
        {wall, 19, "a b", "Wrong value for Sign Name"},
        {vertex, 1, "1,5", "Wrong value for Z"},
        {object, 0, "sprite", "Wrong value for Class"},
        {object, 5, "359.99", kAccepted},
        {object, 5, "360", "Yaw must be >= 0 and < 360"},
        {object, 8, "4", "Diff must be between -3 and 3"},
        {object, 9, "-1", kAccepted},
        {object, 9, "3", "Sec must be an existing sector or -1"},
        {object, 12, "2", "*Generator must be 0 or 1"},
    };
    for (const auto& [sheet, row, text, outcome] : cases) {
        SCOPED_TRACE(text);
        // Assigned in place, so the sheets still refer to this level, and each case starts
        // unmodified.
        level = GridLevel(3, 1);
        EXPECT_EQ(Commit(sheet, {{row, text}}), outcome);
        EXPECT_EQ(level.Modified, outcome == kAccepted);
        // An accepted text must come back exactly as typed, so these cases use the form the sheet
        // shows: two decimals for Yaw and upper case for a sector texture.
        EXPECT_EQ(sheet.Texts()[row] == text, outcome == kAccepted);
    }
}

TEST_F(Sheets, ALateRefusalOrANoLeavesTheEarlierRowsUnwritten) {
    // Ambient is valid and comes before Layer, yet must not be written once Layer is refused.
    EXPECT_EQ(Commit(sector, {{1, "5"}, {16, "x"}}), "Wrong value for Layer");
    edit.SCMultis = {1};
    // One answer is for Commit and one for ForceField; the captions below show that each asked
    // once.
    prompter.answers = {Answer::kNo, Answer::kNo};
    Commit(sector, {{1, "5"}});
    Force(sector, 1, "5");
    EXPECT_EQ(rooms, GridLevel(3, 1).SectorList);
    EXPECT_FALSE(level.Modified);
    EXPECT_THAT(prompter.captions,
                ElementsAre("KELVOR Sector Editor - Update Sectors", "KELVOR Sector Editor - Force Update Sectors"));
}

TEST_F(Sheets, AnUntouchedMeasureKeepsItsDecimalsAndStaysOutOfTheMultiselection) {
    // Shown as "10.00", so writing the untouched text back would cut the value to 10.
    rooms[0].Vertices[0].X = 10.004;
    // The second key names no vertex and has to be skipped.
    edit.VXMultis = {{1, 2}, {7, 7}};
    Commit(vertex, {{1, "3"}});
    EXPECT_EQ(rooms[0].Vertices[0], (TVERTEX{.X = 10.004, .Z = 3}));
    EXPECT_EQ(rooms[1].Vertices[2], (TVERTEX{.X = 32, .Z = 3}));

    // Forcing sends X to the selected vertex although it was not edited. Its Z is already 3, so
    // the two vertices end up equal.
    Force(vertex, 0, vertex.Texts()[0]);
    EXPECT_EQ(rooms[1].Vertices[2], rooms[0].Vertices[0]);
}

TEST_F(Sheets, StoredValuesOutOfRangeBlockOnlyTheirOwnForcing) {
    // Floor equal to ceiling, Yaw 360 and Sec 99 would each be refused if typed. Commits of other
    // rows must pass all the same, because only rows to be written are tested.
    rooms[0].FloorAlt = rooms[0].CeilingAlt = -8;
    level.ObjectList[0].Yaw = 360;
    level.ObjectList[0].Sec = 99;
    EXPECT_EQ(Commit(sector, {{1, "5"}}), kAccepted);
    EXPECT_EQ(Commit(object, {{2, "5"}}), kAccepted);
    EXPECT_THAT(object.Facts(), IsEmpty());

    EXPECT_EQ(Force(object, 5, "360.00"), "Yaw must be >= 0 and < 360");
    // A forced row counts as written even with its stored value, so -8 is now held against the
    // floor of -8. The next line passes since -2 lies above it.
    EXPECT_EQ(Force(sector, 10, "-8.00"), "Ceiling must be higher than Floor");
    EXPECT_EQ(Force(sector, 10, "-2"), kAccepted);
    // Floor 20 is above the stored ceiling of -2 and passes only because the new ceiling of 30 is
    // used.
    EXPECT_EQ(Commit(sector, {{5, "20"}, {10, "30"}}), kAccepted);
}

TEST_F(Sheets, TheMultiselectionGetsOnlyTheChangedBitsUnlessForced) {
    std::vector<TWALL>& walls = rooms[1].Walls;
    const auto flags = [&] { return std::vector{walls[0].Flag1, walls[1].Flag1, walls[2].Flag1}; };
    // The selected walls start with 1, 3 and 5. The current wall is in another room, so flags()
    // shows just what reaches the selection.
    for (int i = 0; i < 3; ++i) {
        walls[i].Flag1 = 2 * i + 1;
        edit.WLMultis.Add({1, i});
    }
    // Only bit 2 changes in the current wall, and it is set in each selected one: 1 becomes 3, 3
    // stays, 5 becomes 7. Typing 0 afterwards clears that bit alone and leaves 1, 1 and 5.
    Commit(wall, {{4, "2"}});
    EXPECT_THAT(flags(), ElementsAre(3, 3, 7));
    Commit(wall, {{4, "0"}});
    EXPECT_THAT(flags(), ElementsAre(1, 1, 5));
    Force(wall, 4, "8");
    EXPECT_THAT(flags(), ElementsAre(8, 8, 8));
}

TEST_F(Sheets, LinksGoIntoTheCurrentWallAlone) {
    edit.WLMultis = {{1, 1}};
    // Copied before the edits, so comparing all rooms also shows that the selected wall and the
    // far side of the link stay as they were.
    std::vector<TSECTOR> expected = rooms;
    expected[0].Walls[0].Adjoin = 2;
    expected[0].Walls[0].Mirror = 1;
    Commit(wall, {{0, "2"}});
    // Forcing, too, must respect a row that is for the current item only.
    Force(wall, 1, "1");
    EXPECT_EQ(rooms, expected);
}

TEST_F(Sheets, SectorTexturesBecomeUpperCaseAndWallTexturesKeepTheirs) {
    edit.SCMultis = {2};
    Commit(sector, {{11, "sky.bm"}});
    Commit(wall, {{7, "Sky.bm"}, {11, "top2.bm"}});
    EXPECT_EQ(rooms[2].CeilingTx.Name, "SKY.BM");
    EXPECT_EQ(rooms[0].Walls[0].MidTx.Name, "Sky.bm");
    // The wall's "Sky.bm" adds no second entry, because the list holds names in upper case and
    // SKY.BM is already there.
    EXPECT_THAT(level.TextureList, ElementsAre("SKY.BM", "TOP2.BM"));
}

TEST_F(Sheets, FlagClassesMarksAndLayerBoundsFollowACommit) {
    // This class belongs to no flag, so it must survive both commits and keep rooms[1] an elevator
    // after the door flag is cleared.
    const TInfClass lift{.IsElevator = true, .SubClass = "basic"};
    rooms[1].InfClasses = {lift};
    edit.SCMultis = {1};
    Commit(sector, {{2, Decimal(kDoorFlag | kExplodingFlag | kSecretFlag)}, {16, "5"}});
    EXPECT_THAT(rooms[1].InfClasses, ElementsAre(lift, DoorFlagClass(), ExplodingFlagClass()));
    EXPECT_TRUE(rooms[0].Elevator && rooms[0].Secret && rooms[1].Secret);
    EXPECT_EQ(std::pair(level.LayerMin, level.LayerMax), std::pair(0, 5));

    Commit(sector, {{2, Decimal(kDoorFlag)}});
    EXPECT_THAT(rooms[1].InfClasses, ElementsAre(lift, DoorFlagClass()));
    Commit(sector, {{2, "0"}});
    EXPECT_FALSE(rooms[0].Elevator || rooms[0].Secret);
    EXPECT_TRUE(rooms[1].Elevator);
}

TEST_F(Sheets, EachObjectGetsTheColourOfItsOwnNameUnlessOneIsForced) {
    const auto colour = [&](int number) { return Decimal(level.ObjectList[number].Col); };
    level.ObjectList.push_back({.ObClass = "FRAME", .DataName = "IKEYB.FME"});
    edit.OBMultis = {1};
    // A commit does not read the colour row, so even a text that is no number passes; each
    // object's colour comes from its own DataName.
    Commit(object, {{ObjectSheet::kColourRow, "ignored"}});
    EXPECT_EQ(colour(0), ObjectColourText(workspace.settings, "SPIRIT"));
    EXPECT_EQ(colour(1), ObjectColourText(workspace.settings, "IKEYB.FME"));
    EXPECT_NE(colour(0), colour(1));
    EXPECT_THAT(level.ObjectList[1].Seq, IsEmpty());

    // A forced colour, in contrast, goes to the selected object whatever its name.
    Force(object, ObjectSheet::kColourRow, "255");
    EXPECT_EQ(colour(1), "255");
}

TEST_F(Sheets, CaptionsAndFactsDescribeTheItem) {
    rooms[1].Name = "hall";
    // Vertex 3 now lies 3 by 4 away from vertex 0, which makes wall 3 between them 5.00 long.
    rooms[1].Vertices[3] = {.X = 19, .Z = 4};
    // Wall 0 no longer starts at vertex 0, the current one, so its left wall reads "[none]", while
    // wall 3 still ends there.
    rooms[1].Walls[0].LeftVx = 9;
    edit.CurSC = 1;
    edit.CurWL = 3;
    EXPECT_EQ(sector.Caption(), "SC 1  hall");
    EXPECT_EQ(wall.Caption(), "WL 3 of 4, SC 1");
    EXPECT_THAT(wall.Facts(), ElementsAre("hall", "0.00  & 16.00", "16.00", "5.00", "3 & 0"));
    EXPECT_THAT(vertex.Facts(), ElementsAre("hall", "0.00  & 16.00", "[none]", "3"));
}

}  // namespace
}  // namespace df::kelvor
