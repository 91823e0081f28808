/*
 * Imports each map of the two Freedoom WADs and compares the result with independent witnesses.
 * Object heights are checked against floors found through the map's own BSP tree, and the level is
 * written out, parsed again and searched for broken names and wall links. Last, an external
 * program must be able to convert the graphics that the import listed. The tests need those WADs
 * and the built program.
 */
#include "common/formats/wad.h"
#include "kelvor/editing/checks.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/wadimport/tests/import_fixture.h"
#include "tests/support/process.h"

namespace df::kelvor {
namespace {

// Finds the floor under a point as DOOM does, by the map's BSP tree, which the importer never reads.
class NodeTree {
public:
    // Everything before the map's marker is dropped, so that Find, which takes the first lump of a
    // name, meets this map's lumps and not those of an earlier one. The map must be in the WAD.
    NodeTree(const Path& wad, const std::string& map_name) : file_(wad), directory_(ReadWadDirectory(file_.View())) {
        directory_.erase(directory_.begin(), std::ranges::find(directory_, map_name, &WadEntry::name));
    }

    // Descends from the root, which is the last node, to a leaf. From there it goes by the leaf's
    // first seg to its linedef, to the sidedef on the seg's side, and to that sidedef's sector,
    // whose first word is the floor height.
    int FloorAt(double x, double y) const {
        constexpr int kLeaf = 0x8000;
        int node = Find("NODES").size / 28 - 1;
        while ((node & kLeaf) == 0) {
            // Coordinates are signed, but the child numbers below are read unsigned, since their
            // top bit marks a leaf.
            const auto field = [&](int word) { return static_cast<std::int16_t>(Word("NODES", 14, node, word)); };
            const bool left = (y - field(1)) * field(2) >= (x - field(0)) * field(3);
            node = Word("NODES", 14, node, left ? 13 : 12);
        }
        const int seg = Word("SSECTORS", 2, node - kLeaf, 1);
        const int sidedef = Word("LINEDEFS", 7, Word("SEGS", 6, seg, 3), 5 + Word("SEGS", 6, seg, 4));
        return static_cast<std::int16_t>(Word("SECTORS", 13, Word("SIDEDEFS", 15, sidedef, 14), 0));
    }

private:
    const WadEntry& Find(std::string_view lump) const { return *std::ranges::find(directory_, lump, &WadEntry::name); }

    // Lumps are read as arrays of 16-bit words. Word 12 of node 2, with 14 words to a node, lies
    // at byte 2 * (2 * 14 + 12) = 80.
    int Word(std::string_view lump, int record_words, int record, int word) const {
        ByteReader reader(WadLump(file_.View(), Find(lump)));
        reader.Seek(2 * (record * record_words + word));
        return reader.UInt16();
    }

    MappedFile file_;
    std::vector<WadEntry> directory_;
};

class FreedoomMap : public ImportTest, public testing::WithParamInterface<std::string> {
protected:
    void ExpectOnlyExtensionsUnknown() {
        for (const std::string& text : prompter.texts) {
            ASSERT_THAT(text, testing::StartsWith("ERROR!!!! Invalid Linedef action "));
            const int action = RequireInt(SplitWords(text).back());
            // DOOM's own actions end at 141; what lies above belongs to extensions.
            EXPECT_TRUE(action == 78 || action == 85 || action > 141) << text;
        }
    }

    // On a line between two sectors either is right, so the points just beside the object count too.
    Lines ObjectsOffDoomsFloors(const NodeTree& tree) {
        const std::pair<double, double> beside[] = {{0.1, 0.03}, {-0.1, -0.03}, {0.03, -0.1}, {-0.03, 0.1}};
        Lines misplaced;
        for (const TOB& object : level.ObjectList) {
            const auto on_floor = [&](const std::pair<double, double>& step) {
                // One unit of the level is eight of DOOM's, so the object is scaled back before
                // the tree is asked.
                return tree.FloorAt(8 * object.X + step.first, 8 * object.Z + step.second) == 8 * object.Y;
            };
            if (object.Sec == kNone || std::ranges::none_of(beside, on_floor)) misplaced.push_back(object.DataName);
        }
        return misplaced;
    }

    // Each name in the INF text must belong to exactly one sector, and each wall number must exist
    // there. Where no wall is given, 0 stands in, which still demands that the sector has walls.
    void ExpectINFNamesExist(const Level& saved) {
        std::map<std::string_view, const TSECTOR*> named;
        for (const TSECTOR& sector : saved.SectorList) {
            EXPECT_TRUE(sector.Name.empty() || named.emplace(sector.Name, &sector).second) << sector.Name;
        }
        const auto expect = [&](std::string_view sector, std::string_view wall) {
            const auto found = named.find(sector);
            EXPECT_TRUE(found != named.end() && HasIndex(found->second->Walls, LeadingInt(wall)))
                << sector << " " << wall;
        };
        for (const std::string& line : SplitLines(inf)) {
            const std::vector<std::string_view> words = SplitWords(line);
            if (words.empty()) continue;
            if (words[0] == "item:") expect(words[3], words[1] == "line" ? words[5] : "0");
            if (words[0] == "client:" || words[0] == "slave:") expect(words[1], "0");
            // In "message: 0 trg000(1) done" the third word is split at the bracket into the
            // sector trg000 and the wall 1.
            if (words.back() == "done")
                expect(words[2].substr(0, words[2].find('(')), words[2].substr(words[2].find('(') + 1));
        }
    }
};

TEST_P(FreedoomMap, ImportsSavesReloadsAndFindsItsGraphics) {
    const Path wad = FreedoomWad(GetParam().starts_with('E') ? "freedoom1.wad" : "freedoom2.wad");
    Import(wad, GetParam());
    ExpectOnlyExtensionsUnknown();
    // One stands in a sector made only of lines within itself, which gets no area; the other far outside its map.
    std::map<std::string, Lines> strays = {{"E1M6", {"SPOS.WAX"}}, {"E3M7", {"HEAD.WAX"}}};
    // A map that is not listed gets an empty list from the subscript, so there no object may be
    // misplaced.
    EXPECT_EQ(ObjectsOffDoomsFloors(NodeTree(wad, GetParam())), strays[GetParam()]);

    Level saved;
    ParseLEV(FormatLEV(level, progress), saved, progress);
    ParseO(FormatO(level, progress), {}, saved, progress);
    ParseINF(inf, saved, progress);
    EXPECT_EQ(saved.SectorList.size(), sectors.size());
    EXPECT_EQ(saved.TextureList, level.TextureList);
    ASSERT_EQ(saved.ObjectList.size(), level.ObjectList.size());
    ExpectINFNamesExist(saved);

    for (const ReportLine& line : ConsistencyReport(saved, progress)) {
        // Findings about sectors or objects are tolerated, as the maps have oddities of their own.
        // A wall finding is not, nor is an indented line that belongs to no item.
        if (line.item) {
            EXPECT_NE(line.item->mode, Mode::kWalls) << line.text;
        } else {
            EXPECT_FALSE(line.text.starts_with(' ')) << line.text;
        }
    }
    EXPECT_EQ(RunProcess({BuiltProgram("vostran"), "doom_res.lst", wad}, home / "P").status, 0)
        << ReadTextFile(home / "P/errors.lst");
}

Lines AllMaps() {
    Lines names;
    // Counts through four episodes of nine maps: 0 gives E1M1, 9 gives E2M1 and 35 gives E4M9.
    for (int i = 0; i < 36; ++i) names.push_back("E" + Decimal(1 + i / 9) + "M" + Decimal(1 + i % 9));
    for (int i = 1; i <= 32; ++i) names.push_back("MAP" + ZeroFilled(i, 2));
    return names;
}

INSTANTIATE_TEST_SUITE_P(All, FreedoomMap, testing::ValuesIn(AllMaps()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace df::kelvor
