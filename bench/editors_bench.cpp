/*
 * Measures how long a sector editor takes to write six edited rows to 4,000 selected sectors. Each
 * run first replaces the level and types the rows again outside the timed part, then triggers the
 * commit action.
 */
#include <QAction>

#include "bench/report.h"
#include "bench/window_main.h"
#include "common/base/files.h"
#include "kelvor/editors/ui/properties/geometry_editors.h"
#include "kelvor/editors/ui/properties/property_grid.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

// Through the real window, with the rows that cost most: a flag word with its INF classes, and two textures.
void CommitOverSelectedSectors(benchmark::State& state) {
    const TemporaryFolder program_dir;
    Workspace workspace{.settings = {.ProgramDir = program_dir.Location(), .ConfirmMultiUpdate = false}};
    for (int sector = 0; sector < 4000; ++sector) workspace.edit.SCMultis.Add(sector);
    TSectorEditor editor(workspace, nullptr);

    const auto type = [&] {
        // A fresh level for each run, so that every commit has values to change instead of finding
        // its own from the run before.
        workspace.level = GridLevel(80, 50);
        editor.Fill();
        for (const auto& [row, text] : {std::pair(1, "5"), {2, "66"}, {5, "-4"}, {6, "a.bm"}, {11, "b.bm"}, {16, "2"}})
            editor.findChild<PropertyGrid*>()->SetText(row, text);
    };
    const double time = Milliseconds(
        state, [&] { editor.findChild<QAction*>("CommitF21")->trigger(); }, type);
    // Typed as a.bm, the name is stored in capitals. The last sector is also the last one
    // selected.
    if (workspace.level.SectorList.back().FloorTx.Name != "A.BM") return state.SkipWithError("nothing was committed");
    ReportAtMost("KELVOR: commit of six rows over 4,000 selected sectors", time, 100, "ms");
}
GOAL_BENCHMARK(CommitOverSelectedSectors);

}  // namespace
}  // namespace df::kelvor

WINDOW_BENCHMARK_MAIN("KELVOR")
