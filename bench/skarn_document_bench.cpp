/*
 * Times opening and saving a GOB that holds a large grid level. The constructor saves the project
 * once, so that opening has a file to read. Each later save goes to that same file, and each open
 * loads into the document that is already filled.
 */
#include "bench/report.h"
#include "common/base/files.h"
#include "skarn/document/document_file.h"
#include "tests/support/skarn/levels.h"

namespace df::skarn {
namespace {

struct GobOnDisk {
    GobOnDisk() {
        document.m_pProject = GridProject(85, 50);
        Save();
    }

    void Open() { LoadDocument(document, folder / "A.GOB"); }
    void Save() { SaveDocument(document, folder / "A.GOB"); }

    TemporaryFolder folder;
    Document document;
};

void OpenGob(benchmark::State& state) {
    GobOnDisk gob;
    ReportAtMost("SKARN opens a GOB with 17,000 walls", Milliseconds(state, [&] { gob.Open(); }), 100, "ms");
}
GOAL_BENCHMARK(OpenGob);

void SaveGob(benchmark::State& state) {
    GobOnDisk gob;
    ReportAtMost("SKARN saves and flushes a GOB with 17,000 walls", Milliseconds(state, [&] { gob.Save(); }), 100,
                 "ms");
}
GOAL_BENCHMARK(SaveGob);

}  // namespace
}  // namespace df::skarn

BENCHMARK_MAIN();
