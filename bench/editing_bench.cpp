#include "bench/report.h"
#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/checks.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

// Every wall of a grid of rooms is multiselected, and none is adjoined.
class LooseRooms {
public:
    explicit LooseRooms(int rows) : level_(GridLevel(85, rows)), adjoined_(level_.SectorList) {
        for (const SectorItem wall : AllWalls(level_)) edit_.WLMultis.Add(wall);
    }

    void Loosen() {
        for (const SectorItem wall : edit_.WLMultis) ClearAdjoin(*WallAt(level_, wall));
    }
    void Adjoin() { MultiMakeAdjoin(level_, edit_); }
    bool IsGridAgain() const { return level_.SectorList == adjoined_; }

private:
    Level level_;
    std::vector<TSECTOR> adjoined_;
    EditState edit_;
};

void AdjoinAllWalls(benchmark::State& state) {
    LooseRooms rooms(50);
    LooseRooms tenfold(500);
    const double time = Milliseconds(
        state, [&] { rooms.Adjoin(); }, [&] { rooms.Loosen(); });
    const double tenfold_time = Milliseconds([&] { tenfold.Adjoin(); }, [&] { tenfold.Loosen(); });
    if (!rooms.IsGridAgain()) return state.SkipWithError("The walls were adjoined wrongly");
    ReportAtMost("KELVOR adjoins 17,000 walls", time, 200, "ms");
    ReportAtMost("  ten times the walls", tenfold_time / time, 20, "x");
}
GOAL_BENCHMARK(AdjoinAllWalls);

// A third of the rooms have a finding.
Level FaultyGrid(int rows) {
    Level level = GridLevel(85, rows);
    for (int number = 0; number < CountOf(level.SectorList); number += 3) level.SectorList[number].Walls[1].Mirror = 9;
    return level;
}

void CheckConsistency(benchmark::State& state) {
    Level level = FaultyGrid(50);
    Level tenfold = FaultyGrid(500);
    Progress unseen;
    const double time = Milliseconds(state, [&] { ConsistencyReport(level, unseen); });
    ReportAtMost("KELVOR checks 17,000 walls", time, 200, "ms");
    ReportAtMost("  ten times the walls", Milliseconds([&] { ConsistencyReport(tenfold, unseen); }) / time, 20, "x");
}
GOAL_BENCHMARK(CheckConsistency);

}  // namespace
}  // namespace df::kelvor

BENCHMARK_MAIN();
