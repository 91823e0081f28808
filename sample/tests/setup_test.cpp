/*
 * Runs Setup on a temporary program directory and checks what it writes, what it leaves alone and
 * which sample it offers. A further test reads the sample level back with the editor's own parsers
 * and compares it with the pick lists, and the last compares the stored templates with the
 * generated palette.
 */
#include "sample/setup.h"

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/formats/gob.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "sample/colours.h"
#include "tests/support/locations.h"

namespace df::sample {
namespace {

using testing::ElementsAre;

// Each test gets a new, empty folder. The home member has to be declared before setup, which is
// built from its location.
class Installation : public testing::Test {
protected:
    TemporaryFolder home;
    sample::Setup setup{home.Location(), home / "config"};
};

TEST_F(Installation, OpensTheSampleUntilItIsGivenARealGame) {
    setup.ProvideDefaults();
    EXPECT_EQ(setup.SampleFor("kelvor"), home / "SAMPLE.KVP");
    EXPECT_EQ(setup.SampleFor("skarn"), home / "sample.gob");
    EXPECT_EQ(setup.SampleFor("vostran"), std::nullopt);

    CreateFolder(home / "my game");
    EXPECT_THROW(setup.UseGame(home / "my game"), Error);
    // Setup asks for DARK.EXE, so the lower case name also checks that case does not matter. An
    // empty file is enough, as it is only looked for.
    ReplaceFile(home / "my game/dark.exe", "");
    // The names are out of order and include a text file, so the list read below shows both the
    // sorting and the filter.
    const GobItem entries[] = {{"Z.BM", {}}, {"NOTE.TXT", {}}, {"A.BM", {}}};
    ReplaceFile(home / "my game/textures.gob", WriteGob(entries));
    setup.UseGame(home / "my game");
    // Must leave the game alone that UseGame has just set.
    setup.ProvideDefaults();
    setup.RefreshFromGame();
    EXPECT_EQ(setup.SampleFor("kelvor"), std::nullopt);
    EXPECT_EQ(IniFile::Load(home / "config/skarn.ini").ReadString("Preferences", "DFPath"), home / "my game");
    EXPECT_THAT(ReadLines(home / "KLVDATA/GAME_BM.LST"), ElementsAre("A.BM", "Z.BM"));
}

TEST_F(Installation, KeepsWhatTheUserMade) {
    setup.ProvideDefaults();
    CreateFolder(home / "KLVDATA");
    ReplaceFile(home / "KLVDATA/textures.kvl", "Mine\r\n");
    ReplaceFile(home / "KLVDATA/textures.kvn", "MINE.LST\r\n");
    ReplaceFile(home / "SAMPLE/SECBASE.LEV", "edited");
    IniFile::Update(home / "kelvor.ini", [](IniFile& ini) { ini.WriteString("TOOLS", "VOC2WAV", ""); });
    std::filesystem::remove_all(home / "stand-in-game");
    // The second run would show a list entered twice in the index files.
    for (int run = 0; run < 2; ++run) {
        setup.ProvideDefaults();
        setup.RefreshFromGame();
    }
    EXPECT_THAT(ReadLines(home / "KLVDATA/textures.kvl"), ElementsAre("All textures of the game", "Mine"));
    EXPECT_THAT(ReadLines(home / "KLVDATA/textures.kvn"), ElementsAre("GAME_BM.LST", "MINE.LST"));
    EXPECT_EQ(ReadTextFile(home / "SAMPLE/SECBASE.LEV"), "edited");
    // An empty string, not a missing key: the preset must not come back.
    EXPECT_EQ(IniFile::Load(home / "kelvor.ini").Find("TOOLS", "VOC2WAV"), "");
}

TEST_F(Installation, SampleLevelIsSoundAndUsesOnlyResourcesOfTheStandIn) {
    setup.ProvideDefaults();
    setup.RefreshFromGame();
    kelvor::Level level;
    Progress unseen;
    // The LEV goes first because it brings the sectors that the other two files refer to.
    ParseLEV(ReadTextFile(home / "SAMPLE/SECBASE.LEV"), level, unseen);
    ParseO(ReadTextFile(home / "SAMPLE/SECBASE.O"), {}, level, unseen);
    ParseINF(ReadTextFile(home / "SAMPLE/SECBASE.INF"), level, unseen);

    const std::pair<const Lines&, const char*> tables[] = {{level.TextureList, "BM"},
                                                           {level.PodList, "3DO"},
                                                           {level.SpriteList, "WAX"},
                                                           {level.FrameList, "FME"},
                                                           {level.SoundList, "VOC"}};
    for (const auto& [names, kind] : tables) {
        EXPECT_THAT(names, testing::IsSubsetOf(ReadLines(home / ("KLVDATA/GAME_" + std::string(kind) + ".LST"))));
    }
    for (const kelvor::TOB& object : level.ObjectList) EXPECT_NE(object.Sec, kelvor::kNone) << object.DataName;
    for (const kelvor::TSECTOR& sector : level.SectorList) {
        const bool reachable = std::ranges::any_of(sector.Walls, [](const auto& wall) { return wall.Adjoin >= 0; });
        // Checked both ways: complete must stay cut off, and every other room needs at least one
        // adjoin.
        EXPECT_EQ(reachable, sector.Name != "complete") << sector.Name;
    }
    // Fails when an item is added to the script without raising the count in its header.
    EXPECT_EQ(level.INFItemsFound, level.INFItemsDeclared);
}

// A change to the sample palette or colour map also needs new template files, which have to match
// byte for byte.
TEST(Templates, CarryThePaletteOfTheStandIn) {
    EXPECT_EQ(ReadFile(SourceDataFolder() / "KLVDATA/SECBASE.PAL"), WritePal(SamplePalette()));
    EXPECT_EQ(ReadFile(SourceDataFolder() / "KLVDATA/SECBASE.CMP"), SampleColourMap());
}

}  // namespace
}  // namespace df::sample
