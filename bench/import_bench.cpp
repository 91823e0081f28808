/*
 * Times a whole import of one WAD map into a project in a temporary folder, with a scripted
 * prompter in place of the user. All runs share one workspace, so each import after the first
 * starts from the state that the one before it left.
 */
#include "bench/report.h"
#include "common/base/files.h"
#include "kelvor/wadimport/convert_map.h"
#include "tests/support/locations.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

// The largest of Freedoom's maps: 1,692 sectors and 10,884 linedefs.
void ImportMap12(benchmark::State& state) {
    const TemporaryFolder project;
    Workspace workspace{.edit = {.ProjectFile = project / "P.KVP", .ProjectDir = project.Location()},
                        .settings = {.ProgramDir = SourceDataFolder()}};
    ScriptedPrompter prompter;
    Progress progress;
    const auto import_map = [&] {
        ConvertWADMap(FreedoomWad("freedoom2.wad"), "MAP12", workspace, prompter, progress);
    };
    ReportAtMost("Import of MAP12 of freedoom2.wad", Milliseconds(state, import_map), 300, "ms");
}
GOAL_BENCHMARK(ImportMap12);

}  // namespace
}  // namespace df::kelvor

BENCHMARK_MAIN();
