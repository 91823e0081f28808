#include "kelvor/editing/checks.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/wadimport/tests/import_fixture.h"
#include "tests/support/process.h"

namespace df::kelvor {
namespace {

class FreedoomMap : public ImportTest, public testing::WithParamInterface<std::string> {
protected:
    void ExpectOnlyExtensionsUnknown() {
        for (const std::string& text : prompter.texts) {
            ASSERT_THAT(text, testing::StartsWith("ERROR!!!! Invalid Linedef action "));
            const int action = RequireInt(SplitWords(text).back());
            EXPECT_TRUE(action == 78 || action == 85 || action > 141) << text;
        }
    }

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
            if (words.back() == "done")
                expect(words[2].substr(0, words[2].find('(')), words[2].substr(words[2].find('(') + 1));
        }
    }
};

TEST_P(FreedoomMap, ImportsSavesReloadsAndFindsItsGraphics) {
    const Path wad = FreedoomWad(GetParam().starts_with('E') ? "freedoom1.wad" : "freedoom2.wad");
    Import(wad, GetParam());
    ExpectOnlyExtensionsUnknown();

    Level saved;
    ParseLEV(FormatLEV(level, progress), saved, progress);
    ParseO(FormatO(level, progress), {}, saved, progress);
    ParseINF(inf, saved, progress);
    EXPECT_EQ(saved.SectorList.size(), sectors.size());
    EXPECT_EQ(saved.TextureList, level.TextureList);
    ASSERT_EQ(saved.ObjectList.size(), level.ObjectList.size());
    ExpectINFNamesExist(saved);

    // The files do not say where an object lies, and the search for that is no concern here.
    saved.ObjectList = level.ObjectList;
    for (const ReportLine& line : ConsistencyReport(saved, progress)) {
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
    for (int i = 0; i < 36; ++i) names.push_back("E" + Decimal(1 + i / 9) + "M" + Decimal(1 + i % 9));
    for (int i = 1; i <= 32; ++i) names.push_back("MAP" + ZeroFilled(i, 2));
    return names;
}

INSTANTIATE_TEST_SUITE_P(All, FreedoomMap, testing::ValuesIn(AllMaps()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace df::kelvor
