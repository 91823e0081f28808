/*
 * Loads and stores two parallel lists of lines in the data folder. Reading tolerates a missing
 * file and reports it, while writing treats the two files as a pair.
 */
#include "kelvor/mapper/external_tools.h"

#include "common/base/files.h"

namespace df::kelvor {
namespace {

constexpr char kLabelsFile[] = "external.kvl";
constexpr char kCommandsFile[] = "external.kvn";

}  // namespace

ExternalTools ReadExternalTools(const Settings& settings) {
    const std::optional<Path> labels = FindFile(DataFile(settings, kLabelsFile));
    const std::optional<Path> commands = FindFile(DataFile(settings, kCommandsFile));
    // A missing file yields an empty list, so the lists can differ in length when complete is
    // false.
    return {.labels = labels ? ReadLines(*labels) : Lines(),
            .commands = commands ? ReadLines(*commands) : Lines(),
            .complete = labels && commands};
}

void WriteExternalTools(const Settings& settings, const ExternalTools& tools) {
    FileReplacement labels(DataFile(settings, kLabelsFile));
    FileReplacement commands(DataFile(settings, kCommandsFile));
    labels.Write(JoinLines(tools.labels));
    commands.Write(JoinLines(tools.commands));
    // Both files are finished before either is committed, so an exception while writing the second
    // comes before the first commit.
    labels.Finish();
    commands.Finish();
    labels.Commit();
    commands.Commit();
}

}  // namespace df::kelvor
