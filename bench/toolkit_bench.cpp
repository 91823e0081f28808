/*
 * Times how long a container window takes to open an archive of 5,000 entries and paint itself,
 * for GOB and for LFD files. Each benchmark builds its archive in memory, and TimeListing writes
 * it to a file which one window opens again in every run.
 */
#include "bench/report.h"
#include "bench/window_main.h"
#include "common/base/numbers.h"
#include "common/formats/gob.h"
#include "common/formats/lfd.h"
#include "kelvor/toolkit/ui/containers/container_window.h"

namespace df::kelvor {
namespace {

constexpr int kEntries = 5000;

// Not in the order in which the manager sorts them.
std::string EntryName(int number) {
    // 7919 shares no factor with 5000, so no name comes twice: 0, 1 and 2 give E0, E2919 and E838.
    return "E" + Decimal(number * 7919 % kEntries);
}

double TimeListing(benchmark::State& state, const ContainerKind& kind, ByteView content) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "container", content);
    Settings settings{.ProgramDir = folder.Location()};
    ContainerWindow window(kind, settings, folder.Location());
    window.show();
    // The grab forces the painting into the timed part, while events left over from the run before
    // are handled outside it.
    return Milliseconds(
        state,
        [&] {
            window.Open(folder / "container");
            window.grab();
        },
        [] { QCoreApplication::processEvents(); });
}

void ListGob(benchmark::State& state) {
    const Bytes data(4000);
    std::vector<GobItem> items;
    for (int i = 0; i < kEntries; ++i) items.push_back({EntryName(i) + ".BM", data});
    ReportAtMost("The GOB manager lists and paints 5,000 entries", TimeListing(state, kGobKind, WriteGob(items)), 100,
                 "ms");
}
GOAL_BENCHMARK(ListGob);

void ListLfd(benchmark::State& state) {
    const Bytes data(4000);
    Lfd lfd;
    for (int i = 0; i < kEntries; ++i) lfd.resources.push_back({"DELT", EntryName(i), data});
    ReportAtMost("The LFD manager lists and paints 5,000 entries", TimeListing(state, kLfdKind, WriteLfd(lfd)), 100,
                 "ms");
}
GOAL_BENCHMARK(ListLfd);

}  // namespace
}  // namespace df::kelvor

WINDOW_BENCHMARK_MAIN("KELVOR")
