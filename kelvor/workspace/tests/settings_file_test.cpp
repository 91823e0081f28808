/*
 * Each test writes a settings file into a temporary folder, reads it through ReadSettings and
 * checks the values, or writes it back and checks the text. Between them they cover number forms,
 * defaults, the option table, the limits on histories and a failed write.
 */
#include "kelvor/workspace/settings_file.h"

#include <gmock/gmock.h>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"

namespace df::kelvor {
namespace {

class SettingsFile : public testing::Test {
protected:
    // Overwrites the file at each call, so nothing from an earlier call carries over.
    Settings Read(const Lines& lines) {
        ReplaceFile(file, JoinLines(lines));
        return ReadSettings(folder.Location());
    }

    TemporaryFolder folder;
    // Built from folder, which must therefore be declared before it.
    Path file = folder / "kelvor.ini";
};

TEST_F(SettingsFile, ReadsEveryNumberFormAndFallsBackOnTheDefaults) {
    // Both 0x and $ introduce hexadecimal, so $FF is 255. The word "green" is no number, which
    // leaves wall_n at its default of 0x00FF00, or 65280. A switch set to 2 counts as on.
    const Settings settings = Read({"[MAP-COLORS]", "back=0x00FF00", "grid=$FF", "wall_n=green", "[TESTING]",
                                    "Launch DF=2", "[TOOLS]", "VOC2WAV=tools\\voc", "[CONTRAST]", "VGA_MULTIPLIER=7"});
    EXPECT_EQ(settings.ColBack, 65280);
    EXPECT_EQ(settings.ColGrid, 255);
    EXPECT_EQ(settings.ColWallN, 65280);
    EXPECT_TRUE(settings.LaunchDF);
    EXPECT_EQ(settings.VOC2WAVPath, "tools/voc");
    EXPECT_EQ(settings.VGAMultiplier, 7);
    EXPECT_EQ(settings.INFEditorPath, "klv_inf.exe");
    EXPECT_EQ(Read({"[TOOLS]", "INF Editor="}).INFEditorPath, "");
}

// Two keys that shared a member would change together.
TEST_F(SettingsFile, EachOptionKeepsItsOwnValue) {
    // The file starts with one key the program doesn't know, and the write adds every option at
    // its default.
    WriteOptions(Read({"[MINE]", "kept=yes"}));
    const IniFile defaults = IniFile::Load(file);
    EXPECT_EQ(defaults.Keys("MAP-COLORS").size(), 18u);
    EXPECT_EQ(defaults.Keys("CONFIRM").size(), 9u);
    EXPECT_EQ(defaults.Keys("FINE TUNING").size(), 14u);
    EXPECT_EQ(defaults.ReadString("MINE", "kept"), "yes");

    for (const std::string& section : defaults.SectionNames()) {
        for (const std::string& key : defaults.Keys(section)) {
            IniFile changed = defaults;
            // The default path contains a backslash, which reading turns into a slash. A path that
            // comes back unchanged is needed here, or the comparison of texts would fail for every
            // key.
            changed.WriteString("DARK FORCES", "Installed", "/games");
            // A 1 becomes 0 and anything else becomes 1, a text that survives the round trip as a
            // path, a switch or a number.
            changed.WriteString(section, key, defaults.ReadString(section, key) == "1" ? "0" : "1");
            WriteOptions(Read(SplitLines(changed.Text())));
            // The whole text is compared, so a row that pointed to another row's member would show
            // up as a second difference.
            EXPECT_EQ(ReadTextFile(file), changed.Text()) << key;
        }
    }
}

TEST_F(SettingsFile, ReadsAWholeHistoryAndKeepsTwenty) {
    Lines lines = {"[GOB HISTORY]", "Count=25"};
    for (int i = 1; i <= 25; ++i) lines.push_back(Decimal(i) + "=file" + Decimal(i));
    const Settings settings = Read(lines);
    // Reading doesn't cut the list; the limit of twenty applies when it is written.
    ASSERT_EQ(settings.GOBHistory.size(), 25u);

    WriteSessionKeys(settings);
    const IniFile ini = IniFile::Load(file);
    EXPECT_EQ(ini.ReadString("GOB HISTORY", "Count"), "20");
    EXPECT_EQ(ini.ReadString("GOB HISTORY", "20"), "file20");
    EXPECT_FALSE(ini.Find("GOB HISTORY", "21"));
    // The file had no contrast, so the default is written along with the histories.
    EXPECT_EQ(ini.ReadString("CONTRAST", "VGA_MULTIPLIER"), "4");
}

TEST_F(SettingsFile, BoundsAHistoryByTheKeysPresent) {
    EXPECT_THAT(Read({"[PAL HISTORY]", "Count=2000000000", "1=a", "2=b"}).PALHistory, testing::ElementsAre("a", "b"));
}

TEST_F(SettingsFile, NamesTheFileThatCannotBeWritten) {
    const Settings settings = Read({});
    // Made after the call to Read, which has to write the file itself.
    const FullDisk full;
    EXPECT_EQ(ErrorOf([&] { WriteProgramKeys(settings); }), "Unable to write to " + file.string());
}

}  // namespace
}  // namespace df::kelvor
