/*
 * Compares VOSTRAN with DeuTex by the time each needs for the graphics of one WAD, and checks
 * VOSTRAN's peak memory. DeuTex has to run first, as its output supplies the list that VOSTRAN
 * works through.
 */
#include <memory>

#include "bench/report.h"
#include "tests/support/locations.h"
#include "tools/vostran/tests/deutex.h"

namespace df::vostran {
namespace {

void ConvertAllGraphics(benchmark::State& state) {
    const Path wad = FreedoomWad("freedoom2.wad");
    std::unique_ptr<TemporaryFolder> folder;
    const auto fresh_folder = [&] { folder = std::make_unique<TemporaryFolder>(); };
    const double theirs = Milliseconds([&] { ExtractWithDeutex(wad, folder->Location()); }, fresh_folder);

    const TemporaryFolder input;
    // Must come before the runs of VOSTRAN, whose first fresh folder replaces the one with
    // DeuTex's output.
    ReplaceFile(input / "all.lst", Extraction(folder->Location()).List());
    ProcessResult result;
    const auto convert = [&] {
        result = RunProcess({BuiltProgram("vostran"), input / "all.lst", wad}, folder->Location());
    };
    const double ours = Milliseconds(state, convert, fresh_folder);
    // Status and memory are those of the last run.
    if (result.status != 0) throw Error(result.output);

    ReportAtMost("VOSTRAN on all of freedoom2.wad, against DeuTex", ours / theirs, 0.5, "x");
    ReportAtMost("VOSTRAN on all of freedoom2.wad, peak memory", result.peak_kilobytes / 1024.0, 100, "MB");
}
GOAL_BENCHMARK(ConvertAllGraphics);

}  // namespace
}  // namespace df::vostran

BENCHMARK_MAIN();
