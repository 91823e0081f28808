/*
 * Runs the DARK.PIF script with a PATH of one temporary folder, first without DOSBox and then with
 * a fake one, to see which arguments it passes on.
 */
#include <gmock/gmock.h>

#include "common/base/files.h"
#include "tests/support/locations.h"
#include "tests/support/process.h"

namespace df::kelvor {
namespace {

using testing::HasSubstr;

TEST(Launcher, HandsOnlyAPlainSwitchToDOSBox) {
    const TemporaryFolder programs;
    const auto launch = [&](const char* argument) {
        return RunProcess({"env", "PATH=" + programs.Location().string(), SourceDataFolder() / "DARK.PIF", argument});
    };
    EXPECT_THAT(launch("-uMINE.GOB").output, HasSubstr("Install DOSBox"));

    // The fake prints its arguments in brackets, which shows where one ends and the next begins.
    ReplaceFile(programs / "dosbox", "#!/bin/sh\nprintf '[%s]' \"$@\"\n");
    std::filesystem::permissions(programs / "dosbox", std::filesystem::perms::owner_all);
    EXPECT_THAT(launch("-uMY_1.GOB").output, HasSubstr("[mount c .][-c][c:][-c][dark -uMY_1.GOB][-c][exit]"));
    EXPECT_THAT(launch("-uA>DARK.GOB").output, HasSubstr("DOS cannot take"));
}

}  // namespace
}  // namespace df::kelvor
