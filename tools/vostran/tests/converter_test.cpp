/*
 * Feeds the converter small WADs built in memory and checks the files, the error list and the
 * console text that come out. The helpers at the top write lumps byte by byte, and Graphics
 * gathers them into one WAD of good and bad entries that many tests share. Each test has its own
 * temporary folder. The last two start the built program instead, to check its exit status and how
 * it reads its arguments.
 */
#include "tools/vostran/converter.h"

#include <gmock/gmock.h>

#include <sstream>

#include "common/base/files.h"
#include "common/formats/bm.h"
#include "common/formats/wax.h"
#include "tests/support/expectations.h"
#include "tests/support/hostile_system.h"
#include "tests/support/locations.h"
#include "tests/support/process.h"
#include "tests/support/wads.h"

namespace df::vostran {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// One column with one post at its top.
Bytes Strip(const Bytes& pixels, int height = 0, int left = 0, int top = 0) {
    ByteWriter lump;
    // The words 12 and 0 are one 32-bit column offset, low word first: 8 bytes of header and the 4
    // of the offset itself come before the post.
    WriteWords(lump, {1, height == 0 ? static_cast<int>(pixels.size()) : height, left, top, 12, 0});
    // The row, the length and the spare byte that precedes the pixels. Another spare byte and the
    // end mark 255 follow them.
    lump.Append(Bytes{0, static_cast<std::uint8_t>(pixels.size()), 0});
    lump.Append(pixels);
    lump.Append(Bytes{0, 255});
    return lump.Take();
}

// All its columns are the same empty one.
Bytes Blank(int width, int left = 0) {
    ByteWriter lump;
    WriteWords(lump, {width, 2, left, -1});
    // Each offset points behind the header and all the offsets, at the single end mark.
    for (int x = 0; x < width; ++x) lump.Int32(8 + 4 * width);
    lump.Int8(255);
    return lump.Take();
}

struct Texture {
    std::string name;
    int height;
    std::vector<std::array<int, 3>> patches;  // x, y, number
};

// Each is two columns wide.
Bytes TextureLump(const std::vector<Texture>& textures) {
    ByteWriter lump;
    lump.Int32(std::ssize(textures));
    lump.Fill(4 * textures.size());
    int slot = 0;
    for (const Texture& texture : textures) {
        // Slot 0 holds the count, so the offset of the first texture goes to 4, the next to 8.
        lump.PatchInt32(slot += 4, lump.Position());
        // The 12 bytes are 8 for the name and 4 for a field behind it that stays 0.
        lump.Name(texture.name, 12);
        WriteWords(lump, {2, texture.height, 0, 0, static_cast<int>(texture.patches.size())});
        for (const auto& [x, y, number] : texture.patches) WriteWords(lump, {x, y, number, 0, 0});
    }
    return lump.Take();
}

std::vector<TestLump> Graphics() {
    ByteWriter names;
    // The numbers run from 0 to 3, so the patch 4 of the texture NUMBER has no name. OUTSIDE has
    // one, but its lump lies before P_START.
    names.Int32(4);
    for (const char* name : {"abc", "OUTSIDE", "WIDE", "TORN"}) names.Name(name, 8);
    // Without its end mark the column runs off the end of the lump.
    Bytes torn = Strip({1, 2});
    torn.pop_back();
    return {
        {"PNAMES", names.Take()},
        {"TEXTURE1", TextureLump({{"WALL", 3, {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
                                  {"SW1A", 1, {{0, 0, 0}}},
                                  {"SW1ALONE", 1, {}},
                                  {"NUMBER", 1, {{0, 0, 4}}},
                                  {"TORN", 1, {{0, 0, 3}}},
                                  {"LOW", 0, {}}})},
        {"TEXTURE2", TextureLump({{"SW2A", 1, {{1, 0, 0}}}, {"WALL", 1, {}}})},
        {"OUTSIDE", Strip({9})},
        {"COLUMN", Strip({7, 0, 5}, 6, 10, 30)},
        {"CENTRED", Blank(33, -1)},
        {"P_START"},
        {"ABC", Strip({40, 254, 42})},
        {"WIDE", Blank(501)},
        {"TORN", torn},
        {"P_END"},
        {"F_START"},
        {"FLOOR4_8", Bytes(4096, 50)},
        {"SHORT", Bytes(4095)},
        {"../FLAT", Bytes(4096)},
        {"F_END"},
    };
}

class Vostran : public testing::Test {
protected:
    bool Convert(std::string_view list, const std::vector<TestLump>& lumps = Graphics()) {
        // All of this is one expression, so the WAD made here lives until Run has returned.
        return TConverter(MakeWad(lumps), folder_.Location(), console_).Run(SplitLines(list));
    }

    // The picture of the n-th lump is the one pixel 100 + n.
    Bytes ConvertSprite(const std::string& sprite, const Lines& lump_names) {
        std::vector<TestLump> lumps = {{"S_START"}};
        // Every name counts, a marker such as S_END too, so n is the place in lump_names,
        // beginning with 0.
        for (std::uint8_t pixel = 100; const std::string& name : lump_names) lumps.push_back({name, Strip({pixel++})});
        return Convert("[SPRITES]\n" + sprite, lumps) ? ReadFile(folder_ / (sprite + ".wax")) : Bytes();
    }

    ProcessResult Run(Lines arguments) {
        // The program runs inside the temporary folder, so relative names and the default WAD are
        // looked for there.
        arguments.insert(arguments.begin(), BuiltProgram("vostran"));
        return RunProcess(arguments, folder_.Location());
    }

    TemporaryFolder folder_;
    std::ostringstream console_;
};

// The numbers of the lumps that a view plays, "f" marking a flipped one.
std::string Played(ByteView wax, int action, int view) {
    std::string text;
    for (const int offset :
         ReadWaxSequence(wax, ReadWaxAction(wax, ReadWaxHeader(wax).actions[action]).sequences[view])) {
        // An offset of 0 is a slot of the sequence without a frame.
        if (offset == 0) continue;
        const Frame frame = ReadFrame(wax, offset);
        text += std::to_string(ReadCell(wax, frame.cell_offset).picture.At(0, 0) - 100) + (frame.flip ? "f " : " ");
    }
    return text;
}

TEST_F(Vostran, ComposesAndPadsATexture) {
    ASSERT_TRUE(Convert("[TEXTURES]\nwall"));
    const Bytes header = {'B', 'M', ' ', 0x1E, 2, 0, 4, 0, 2, 0, 4, 0, 0x3E, 2, 0, 0, 8, 0, 0, 0};
    // The pixels follow a header of 32 bytes, column by column from the bottom up. The first
    // column, 40 254 42 from the top, is padded with another 40 and reads 40 42 254 40. The second
    // has 40 254 from the patch at -1, then a hole, then the padding, and reads 40 0 254 40.
    const Bytes file = ReadFile(folder_ / "WALL.BM");
    EXPECT_THAT(ByteView(file).first(20), ElementsAreArray(header));
    // The second patch begins above the edge; the others lie beside the texture, outside the range, or are too wide.
    EXPECT_THAT(ByteView(file).subspan(32), ElementsAre(40, 42, 254, 40, 40, 0, 254, 40));
    EXPECT_EQ(console_.str(),
              "PLAYPAL not found - no palette conversion\nRegistering wall patches...\nWriting WALL.BM\n");
}

TEST_F(Vostran, ASwitchBeginsWithTheStateThatWasNamed) {
    ASSERT_TRUE(Convert("[TEXTURES]\nSW2A"));
    ByteWriter expected;
    expected.Append("BM \x1E");
    // The 70 bytes behind the header of 32 are 2 bytes, two offsets of 4 and two images of 30. The
    // offsets 8 and 38 count from behind those first 2 bytes.
    WriteWords(expected, {1, 70, -2, 2, 0x36, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x200, 8, 0, 38, 0});
    // SW2A has its patch in the second column, so its pixels are 0 and 40, which make the word 40
    // << 8. SW1A has it in the first, which makes 40.
    for (const int pixels : {40 << 8, 40})
        WriteWords(expected, {2, 1, 2, 1, 2, 0, 0, 0, 0x3174, 0x44, 0, 0, 0x36, 0, pixels});
    EXPECT_EQ(ReadFile(folder_ / "SW2A.BM"), expected.Take());
}

TEST_F(Vostran, AFrameIsPlacedByItsOffsetsAndKeepsLoneZerosAmongItsLiterals) {
    ASSERT_TRUE(Convert("[FRAMES]\nCOLUMN\nCENTRED"));
    const Bytes column = ReadFile(folder_ / "COLUMN.FME");
    EXPECT_THAT(ReadFrame(column), testing::FieldsAre(-10, -30, 0, 32));
    // The column begins at 28, behind 24 bytes of header and one offset. From the bottom up, its
    // three empty rows are the run 131, which is 128 + 3; then come 3 literals, 5 0 7, with the
    // lone 0 among them.
    EXPECT_THAT(ByteView(column).subspan(32 + 24), ElementsAre(28, 0, 0, 0, 131, 3, 5, 0, 7));
    EXPECT_THAT(ReadFrame(ReadFile(folder_ / "CENTRED.FME")), testing::FieldsAre(-16, -2, 0, 32));
}

TEST_F(Vostran, BadEntriesAreListedAndLeaveNoFile) {
    // SHORT lacks one byte of 4096. ../FLAT has them all, so only its name can make it fail.
    // COLUMN exists, but not between the markers of the flats.
    const std::string flats = "[FLATS]\r\nmissing and more\r\nSHORT\r\n../FLAT\r\nCOLUMN\r\n";
    const std::string others =
        "[TEXTURES]\r\nSW1ALONE\r\nNUMBER\r\nTORN\r\nLOW\r\n[SPRITES]\r\nTROO\r\nABC\r\n[FRAMES]\r\nWIDE\r\nTORN\r\n";
    // Lines before the first heading or under an unknown one, here "[FLATS] " with a space at its
    // end, are passed over and not listed as errors. A heading may be in lower case, and a name is
    // cut after 8 characters.
    EXPECT_FALSE(Convert("stray\n" + flats + "[FLATS] \nskipped\n[flats]\n\nfloor4_8xyz\n" + others));
    EXPECT_THAT(FileNames(folder_.Location()), ElementsAre("errors.lst", "FLOOR4_8.BM"));
    EXPECT_EQ(ReadTextFile(folder_ / "errors.lst"), flats + others);
    EXPECT_THAT(console_.str(), testing::HasSubstr("\nError occured: missing and more\n"));
}

TEST_F(Vostran, AFileIsReplacedInAnyCaseAndOnlyWhole) {
    ReplaceFile(folder_ / "wall.bm", "old");
    {
        // The limit of 20 lies between the 18 bytes of an errors.lst with this one entry and the
        // 40 of WALL.BM.
        const FullDisk full(20);
        EXPECT_FALSE(Convert("[TEXTURES]\nWALL"));
    }
    EXPECT_THAT(console_.str(), testing::HasSubstr("Error: Write fault file: WALL.BM\nError occured: WALL\n"));
    EXPECT_EQ(ReadTextFile(folder_ / "wall.bm"), "old");
    EXPECT_TRUE(Convert("[TEXTURES]\nWALL"));
    EXPECT_EQ(DataFileSize(folder_ / "wall.bm"), 40);
}

TEST_F(Vostran, ACreatureGetsAllTheActionsOfTheGame) {
    const Bytes wax =
        ConvertSprite("TROO", {"TROOA1", "TROOA2A8", "TROOB1", "TROOE0", "TROOH0", "TROOI0", "TROOJ0", "TROO?9"});
    // Action, view and the lumps played there. Actions without lumps borrow: 3 plays the dying of
    // 2, 4 its last frame, 7 the attack, and 5, 11 and 13 the moving.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 30, "0 2 "}, {0, 1, "0 2 "}, {0, 2, "1 "},   {0, 5, "1 "},    {0, 26, "1f "}, {0, 29, "1f "},
        {0, 6, "0 "},    {1, 9, "3 "},   {2, 0, "5 6 "}, {3, 0, "5 6 "},  {4, 17, "6 "},  {5, 26, "1f "},
        {7, 0, "3 "},    {11, 2, "1 "},  {12, 31, "4 "}, {13, 0, "0 2 "},
    };
    for (const auto& [action, view, lumps] : cases)
        EXPECT_EQ(Played(wax, action, view), lumps) << action << " " << view;
    const WaxHeader header = ReadWaxHeader(wax);
    // 14 of the 32 actions are filled, the others stay 0.
    EXPECT_THAT(header, testing::FieldsAre(0x11000, 8, 10, 8, testing::Contains(0).Times(32 - 14)));
    EXPECT_THAT(ReadWaxAction(wax, header.actions[13]), testing::FieldsAre(65536, 65536, 8, testing::_));
}

TEST_F(Vostran, ABarrelNeedsItsExplosion) {
    // S_END stands before BEXPA0 here, so the explosion is no longer among the sprites and the
    // barrel fails.
    EXPECT_THAT(ConvertSprite("BAR1", {"BAR1A0", "S_END", "BEXPA0"}), IsEmpty());
    console_.str("");
    const Bytes wax = ConvertSprite("BAR1", {"BEXPA0", "BAR1A0", "BAR1B0"});
    // Moving plays the barrel's own lumps 1 and 2, attacking the explosion, which is lump 0.
    EXPECT_EQ(Played(wax, 0, 7) + "| " + Played(wax, 1, 7), "1 2 | 0 ");
    EXPECT_EQ(ReadWaxHeader(wax).actions[2], 0);
    EXPECT_THAT(console_.str(),
                testing::EndsWith("BAR1 entries...Scanning WAD for BEXP entries...\r\nWriting WAX...\n"));
}

TEST_F(Vostran, TheCommandLineTellsSwitchesFromPaths) {
    ReplaceFile(folder_ / "DOOM2.WAD", MakeWad(Graphics()));
    ReplaceFile(folder_ / ".hidden", "[FLATS]\nFLOOR4_8\n");
    // .hidden looks like a switch but exists, so it is the list file; /x and .y do not exist and
    // are dropped. With /x alone nothing is left, which gives the usage.
    const std::pair<Lines, int> cases[] = {
        {{".hidden", "/x", ".y"}, 0},
        {{"./.hidden", folder_ / "doom2.wad"}, 0},
        {{"/x"}, 100},
        {{"a", "b", "c"}, 100},
        {{"/no/list"}, 1},
        {{".hidden", "/no/wad"}, 1},
    };
    for (const auto& [arguments, status] : cases) EXPECT_EQ(Run(arguments).status, status) << JoinLines(arguments);
    // The second .hidden is taken as the WAD. It can be read but is no WAD, which gives the same
    // message as a missing one.
    EXPECT_EQ(Run({".hidden", ".hidden"}).output, "Cannot open .hidden\n");
    EXPECT_EQ(Run({"missing"}).output, "");
}

TEST_F(Vostran, TheErrorListCanBeRunAgain) {
    ReplaceFile(folder_ / "doom2.wad", MakeWad(Graphics()));
    ReplaceFile(folder_ / "errors.lst", "[FLATS]\r\nNONE\r\nFLOOR4_8\r\n");
    // The list is read whole before the run writes its own errors.lst over it. The entry that now
    // succeeds drops out.
    EXPECT_EQ(Run({"errors.lst"}).status, 2);
    EXPECT_EQ(ReadTextFile(folder_ / "errors.lst"), "[FLATS]\r\nNONE\r\n");
    EXPECT_TRUE(FindFile(folder_ / "FLOOR4_8.BM"));
}

}  // namespace
}  // namespace df::vostran
