/*
 * Checks the LFD layout against one file written out by hand, which the tests also damage at known
 * positions. That file serves as the expected output and as the input.
 */
#include "common/formats/lfd.h"

#include <gmock/gmock.h>

#include "common/base/error.h"

namespace df {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kTwoResources =
    "RMAPresource\x20\0\0\0"
    "PLTTmenu\0\0\0\0\3\0\0\0"
    "ANIMeightchr\1\0\0\0"
    "PLTTmenu\0\0\0\0\3\0\0\0xyz"
    "ANIMeightchr\1\0\0\0w"sv;

TEST(Lfd, LaysOutHeaderDirectoryAndResources) {
    EXPECT_EQ(AsText(WriteLfd({})), "RMAPresource\0\0\0\0"sv);
    const Lfd written{.resources = {{"PLTT", "menu", AsBytes("xyz")}, {"ANIM", "eightchrs", AsBytes("w")}}};
    EXPECT_EQ(AsText(WriteLfd(written)), kTwoResources);

    const Lfd read = ReadLfd(AsBytes(kTwoResources));
    ASSERT_EQ(read.resources.size(), 2u);
    EXPECT_EQ(read.resources[0].name, "menu");
    EXPECT_EQ(read.resources[0].offset, 64);
    EXPECT_EQ(read.resources[1].type + read.resources[1].name, "ANIMeightchr");
    EXPECT_EQ(AsText(read.resources[1].data), "w");
}

TEST(Lfd, DropsTheRemainderOfADirectoryThatIsNoMultipleOfALine) {
    std::string file(kTwoResources);
    // 40 is two lines of 16 and 8 bytes over. The filler goes in at 48, right behind the two
    // lines, so the resources still follow the directory.
    file[12] = 40;
    file.insert(48, 8, '-');
    EXPECT_EQ(AsText(WriteLfd(ReadLfd(AsBytes(file)))), kTwoResources);
}

TEST(Lfd, RefusesSizesThatLeaveTheFile) {
    // The size fields of the header and of both directory lines. The high byte 0x7F makes a size
    // huge, 0xFF makes it negative.
    for (const int size_at : {12, 28, 44}) {
        for (const char high_byte : {'\x7F', '\xFF'}) {
            std::string file(kTwoResources);
            file[size_at + 3] = high_byte;
            EXPECT_THROW(ReadLfd(AsBytes(file)), DamagedData) << size_at;
        }
    }
}

}  // namespace
}  // namespace df
