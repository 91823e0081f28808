#include "bench/report.h"
#include "common/base/files.h"
#include "skarn/document/document_file.h"
#include "tests/support/skarn/levels.h"

namespace df::skarn {
namespace {

struct GobOnDisk {
    explicit GobOnDisk(int rows) {
        document.m_pProject = GridProject(85, rows);
        Save();
    }

    void Open() { LoadDocument(document, folder / "A.GOB"); }
    void Save() { SaveDocument(document, folder / "A.GOB"); }

    TemporaryFolder folder;
    Document document;
};

void Measure(benchmark::State& state, const char* what, void (GobOnDisk::*action)()) {
    GobOnDisk gob(50);
    GobOnDisk tenfold(500);
    const double time = Milliseconds(state, [&] { (gob.*action)(); });
    ReportAtMost(what, time, 100, "ms");
    ReportAtMost("  ten times the walls", Milliseconds([&] { (tenfold.*action)(); }) / time, 15, "x");
}

void OpenGob(benchmark::State& state) {
    Measure(state, "SKARN opens a GOB with 17,000 walls", &GobOnDisk::Open);
}
GOAL_BENCHMARK(OpenGob);

void SaveGob(benchmark::State& state) {
    Measure(state, "SKARN saves and flushes a GOB with 17,000 walls", &GobOnDisk::Save);
}
GOAL_BENCHMARK(SaveGob);

}  // namespace
}  // namespace df::skarn

BENCHMARK_MAIN();
