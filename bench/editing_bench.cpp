#include "bench/report.h"
#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/checks.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

// One small level stays in the processor's cache, so the large one is held against ten, which take as much memory.
// Linear growth gives 1, and a scan for each wall 10.
constexpr const char* kGrowth = "  ten times the walls, against ten such levels";
constexpr double kMostGrowth = 3;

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
    std::vector<LooseRooms> one(1, LooseRooms(50));
    std::vector<LooseRooms> ten(10, one[0]);
    std::vector<LooseRooms> tenfold(1, LooseRooms(500));
    const auto each = [](std::vector<LooseRooms>& levels, void (LooseRooms::*step)()) {
        return [&levels, step] { std::ranges::for_each(levels, step); };
    };
    const auto time_of = [&](std::vector<LooseRooms>& levels) {
        return Milliseconds(each(levels, &LooseRooms::Adjoin), each(levels, &LooseRooms::Loosen));
    };
    const double time = Milliseconds(state, each(one, &LooseRooms::Adjoin), each(one, &LooseRooms::Loosen));
    if (!one[0].IsGridAgain()) return state.SkipWithError("The walls were adjoined wrongly");
    ReportAtMost("KELVOR adjoins 17,000 walls", time, 200, "ms");
    ReportAtMost(kGrowth, time_of(tenfold) / time_of(ten), kMostGrowth, "x");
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
    std::vector<Level> ten(10, level);
    Level tenfold = FaultyGrid(500);
    Progress unseen;
    const double time = Milliseconds(state, [&] { ConsistencyReport(level, unseen); });
    ReportAtMost("KELVOR checks 17,000 walls", time, 200, "ms");
    const double ten_time = Milliseconds([&] {
        for (Level& each : ten) ConsistencyReport(each, unseen);
    });
    ReportAtMost(kGrowth, Milliseconds([&] { ConsistencyReport(tenfold, unseen); }) / ten_time, kMostGrowth, "x");
}
GOAL_BENCHMARK(CheckConsistency);

}  // namespace
}  // namespace df::kelvor

BENCHMARK_MAIN();
