/*
 * Tests the track conversion directly and through the built program. The fixture puts kVue into a
 * temporary folder, runs the program there and compares its exit status, its output and the files
 * left behind with what is expected.
 */
#include <gmock/gmock.h>

#include "common/base/files.h"
#include "tests/support/expectations.h"
#include "tests/support/locations.h"
#include "tests/support/process.h"
#include "tools/driftvex/vue_track.h"

namespace df::driftvex {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Mixes lines that count with near misses: another case in "Ship" and "Frame", a light of the same
// name and a transform without a name are all dropped.
constexpr std::string_view kVue =
    "VERSION 201\n"
    "# frame in a comment\n"
    "\n"
    "frame 1\r\n"
    "transform \"ship\" 1 0 0 0 -1 0 0 0 0.123456 5 6.5 1\n"
    "transform \"Ship\" 1 0 0 0 1 0 0 0 1 0 0 0\n"
    "light \"ship\" 1 2 3\n"
    "Frame 9\n"
    "  frame 2\n"
    "transform\n"
    "transform \"ship\" 2";

// With offsets of 10, 0 and -2, the position 5 6.5 1 becomes 15 6.5 -1. The last transform has
// only its first number, so its position counts as 0 0 0 and becomes 10 0 -2.
constexpr std::string_view kDrifted =
    "VERSION 201\r\n\r\n"
    "frame 1\r\n"
    "transform \"ship\"  1.0000  0.0000  0.0000  0.0000 -1.0000  0.0000  0.0000  0.0000  0.1235  15.0000  6.5000 "
    "-1.0000\r\n\r\n"
    "  frame 2\r\n"
    "transform \"ship\"  2.0000  0.0000  0.0000  0.0000  0.0000  0.0000  0.0000  0.0000  0.0000  10.0000  0.0000 "
    "-2.0000\r\n\r\n";

class Driftvex : public testing::Test {
protected:
    void SetUp() override { ReplaceFile(folder_ / "A.VUE", kVue); }

    ProcessResult Run(Lines arguments) {
        arguments.insert(arguments.begin(), BuiltProgram("driftvex"));
        return RunProcess(arguments, folder_.Location());
    }

    TemporaryFolder folder_;
};

TEST(DriftTrack, AnUnknownObjectLeavesOnlyVersionAndFrames) {
    // "shi" is only the beginning of "ship", so this also shows that names are compared whole.
    EXPECT_EQ(DriftTrack(kVue, "shi", {}), "VERSION 201\r\n\r\nframe 1\r\n  frame 2\r\n");
}

TEST_F(Driftvex, KeepsAndMovesTheTrackOfOneObject) {
    EXPECT_EQ(Run({"a.vue", "ship", "10", "none", "-2", "b.vue"}).status, 0);
    EXPECT_EQ(ReadTextFile(folder_ / "b.vue"), kDrifted);
}

TEST_F(Driftvex, CanReplaceItsOwnInput) {
    EXPECT_EQ(Run({"a.vue", "ship", "10", "0", "-2", "a.vue"}).status, 0);
    // The arguments say a.vue, but the file on disk is A.VUE. Reading it under that name shows
    // that the existing file was replaced.
    EXPECT_EQ(ReadTextFile(folder_ / "A.VUE"), kDrifted);
}

TEST_F(Driftvex, ReportsEachFailureAndWritesNothing) {
    const std::string usage = "\n\nUsage is DRIFTVEX vuefile id xoffset zoffset yoffset newname\n";
    const std::tuple<Lines, int, std::string> cases[] = {
        {{"a.vue", "ship", "1", "2", "3"}, 10, usage},
        {{"a.vue", "ship", "1", "2", "3", "b.vue", "c.vue"}, 10, usage},
        {{"x.vue", "ship", "1", "2", "3", "b.vue"}, 20, "\n\nx.vue doesn't exist! \n"},
        {{"a.vue", "ship", "1", "2", "3", "no/b.vue"}, 30, "Cannot create file no/b.vue\n"},
    };
    for (const auto& [arguments, status, message] : cases) {
        const ProcessResult result = Run(arguments);
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.output, EndsWith(message));
    }
    EXPECT_THAT(FileNames(folder_.Location()), ElementsAre("A.VUE"));
}

}  // namespace
}  // namespace df::driftvex
