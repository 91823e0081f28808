/*
 * Times reading and writing a level file, and rebuilding a GOB archive. The time for ten times the
 * walls is divided by the time for the small level, so linear growth gives about 10 and the goal
 * of 12 leaves little room for anything steeper. The rebuild is divided by the time of a copy of
 * the archive, so that the figure depends less on the speed of the disk.
 */
#include <malloc.h>

#include "bench/report.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/level/lev_file.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {
namespace {

class LevelOnDisk {
public:
    // The file is written at once, so that Read can be the first call.
    explicit LevelOnDisk(int rows) : level_(GridLevel(85, rows)) { Write(); }

    void Write() {
        FileReplacement file(folder_ / "A.LEV");
        SaveLEVFile(file, level_, unseen_);
        file.Commit();
    }

    // The level is built and destroyed within the call, so the time includes freeing it.
    void Read() {
        Level level;
        EditState edit;
        LoadLEVFile(folder_ / "A.LEV", level, edit, prompter_, unseen_);
    }

private:
    TemporaryFolder folder_;
    Level level_;
    ScriptedPrompter prompter_;
    Progress unseen_;
};

// Otherwise the small level would be read into the memory of the run before, and only the large one into fresh pages.
void ReturnFreeMemory() {
    malloc_trim(0);
}

void ReadLevel(benchmark::State& state) {
    LevelOnDisk level(50);
    LevelOnDisk tenfold(500);
    const double time = Milliseconds(
        state, [&] { level.Read(); }, ReturnFreeMemory);
    ReportAtMost("KELVOR reads 17,000 walls", time, 50, "ms");
    ReportAtMost("  ten times the walls", Milliseconds([&] { tenfold.Read(); }, ReturnFreeMemory) / time, 12, "x");
}
GOAL_BENCHMARK(ReadLevel);

void WriteLevel(benchmark::State& state) {
    LevelOnDisk level(50);
    LevelOnDisk tenfold(500);
    const double time = Milliseconds(state, [&] { level.Write(); });
    ReportAtMost("KELVOR writes and flushes 17,000 walls", time, 50, "ms");
    ReportAtMost("  ten times the walls", Milliseconds([&] { tenfold.Write(); }) / time, 12, "x");
}
GOAL_BENCHMARK(WriteLevel);

void RebuildGob(benchmark::State& state) {
    const TemporaryFolder folder;
    // A thousand entries of 100,000 bytes each make the 100 MB of the report.
    const Bytes content(100'000, 7);
    std::vector<GobItem> items;
    for (int i = 0; i < 1000; ++i) items.push_back({Decimal(i) + ".BM", content});
    ReplaceFile(folder / "A.GOB", WriteGob(items));
    ReplaceFile(folder / "NEW.BM", content);

    ScriptedPrompter prompter;
    Progress unseen;
    const double rebuild = Milliseconds(
        state, [&] { AddFiles(GobFormat(), folder.Location(), folder / "A.GOB", {"NEW.BM"}, prompter, unseen); });
    const double copy = Milliseconds([&] { CopyDataFile(folder / "A.GOB", folder / "B.GOB"); });
    ReportAtMost("Rebuilding a GOB of 100 MB, against a flushed copy", rebuild / copy, 2, "x");
}
GOAL_BENCHMARK(RebuildGob);

}  // namespace
}  // namespace df::kelvor

BENCHMARK_MAIN();
