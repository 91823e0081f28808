/*
 * Checks the importer's reference tables, and the files shipped beside them, against a whole
 * conversion. The tests share a fixture that holds the level, the map and a home folder, and add a
 * DoomReference and a log. One looks up linedef actions, one imports a room full of things and
 * converts their graphics, and one recomputes the colour map from the palette.
 */
#include "common/formats/palette.h"
#include "kelvor/wadimport/doom_reference.h"
#include "kelvor/wadimport/tests/import_fixture.h"
#include "tests/support/process.h"

namespace df::kelvor {
namespace {

class ReferenceData : public ImportTest {
protected:
    DoomReference reference{workspace.settings};
    ConversionLog alerts{prompter};
};

TEST_F(ReferenceData, KnowsEveryStandardAction) {
    for (int action = 1; action <= 141; ++action) {
        // The numbers 78 and 85 must have no action, and every other number from 1 to 141 must
        // have one.
        EXPECT_EQ(reference.GetLinedefAction(action, alerts).has_value(), action != 78 && action != 85) << action;
    }
}

TEST_F(ReferenceData, EveryStandardThingHasItsLogicColourAndGraphic) {
    map.AddRooms({{.floor_flat = "FLAT1", .ceiling_flat = "FLAT1"}});
    const std::pair<int, int> ranges[] = {{1, 89},      {2001, 2008}, {2010, 2015}, {2018, 2019}, {2022, 2026},
                                          {2028, 2028}, {2035, 2035}, {2045, 2049}, {3001, 3006}};
    for (const auto& [first, last] : ranges) {
        for (int type = first; type <= last; ++type) {
            map.AddThing({8, 8}, type);
            const std::string logic = reference.GetThingType(type, alerts).value().logic;
            // A logic that begins with an asterisk is a code which LogicLines turns into lines
            // itself, so just the others need a sequence in the reference data.
            EXPECT_TRUE(logic.starts_with('*') || !reference.GetDoomSequence(logic).empty()) << type;
        }
    }
    Import();
    const ObjectColours on_reopening = LoadObjectColours(home.Location());
    for (const TOB& object : level.ObjectList) {
        EXPECT_NE(object.Col, kDefaultObjectColour) << object.DataName;
        EXPECT_EQ(object.Col, on_reopening.Of(object.DataName)) << object.DataName;
    }
    // Runs on the resource list that the import left in P. WALL is the one entry that may fail, so
    // a thing without a graphic would show up as a further line.
    RunProcess({BuiltProgram("vostran"), "doom_res.lst", FreedoomWad("freedoom2.wad")}, home / "P");
    EXPECT_EQ(ReadTextFile(home / "P/errors.lst"), "[TEXTURES]\r\nWALL\r\n");
}

// This is how the colour map is made: the colours from 32 on go to the nearest of them to their dimmed selves.
TEST_F(ReferenceData, TheColourMapFollowsFromThePalette) {
    const Palette palette = ReadPal(ReadFile(home / "KLVDATA/DOOM.PAL"));
    const ColorMap shipped = ReadCmp(ReadFile(home / "KLVDATA/DOOM.CMP"));
    for (int light = 0; light < 32; ++light) {
        const auto dim = [&](int component) { return static_cast<std::uint8_t>(component * (light + 1) / 32); };
        Palette dimmed = palette;
        // At light 0 a component of 255 becomes 255 * 1 / 32 = 7, and at light 31 it stays 255.
        for (Rgb& color : dimmed) color = {dim(color.red), dim(color.green), dim(color.blue)};
        RemapTable table = BuildRemapTable(dimmed, palette, {.not_0 = true, .not_1_to_31 = true});
        // The first 32 colours map to themselves at every light level, so their computed entries
        // are overwritten before the comparison.
        std::copy_n(kIdentityRemap.begin(), 32, table.begin());
        EXPECT_EQ(shipped[light], table) << light;
    }
}

}  // namespace
}  // namespace df::kelvor
