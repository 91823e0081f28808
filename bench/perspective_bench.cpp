/*
 * Measures how many frames per second SKARN's perspective reaches while it turns, for an imported
 * map and for a large grid of solid walls. Each benchmark fills a document and hands it to
 * MeasureTurn, which sends key presses to a shown window and repaints after each.
 */
#include <QKeyEvent>
#include <QTest>

#include "bench/report.h"
#include "bench/window_main.h"
#include "common/base/files.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/wadimport/convert_map.h"
#include "skarn/views/ui/skarn_view.h"
#include "tests/support/locations.h"
#include "tests/support/process.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/skarn/textured_level.h"

namespace df::skarn {
namespace {

// The last comparison of pictures relies on a key press turning by 360 / 36 = 10 degrees, so that
// each run ends facing the way it began.
constexpr int kStepsOfATurn = 36;

// As a user gets it: imported by the main editor, with the pictures that the converter makes.
CDataProject ImportedMap(const std::string& map) {
    const TemporaryFolder folder;
    const Path wad = FreedoomWad("freedoom2.wad");
    kelvor::Workspace workspace{.edit = {.ProjectFile = folder / "P.KVP", .ProjectDir = folder.Location()},
                                .settings = {.ProgramDir = SourceDataFolder()}};
    ScriptedPrompter prompter;
    Progress progress;
    kelvor::ConvertWADMap(wad, map, workspace, prompter, progress);
    // The converter finds its list in this folder, where the import puts it, so the import has to
    // run first.
    const ProcessResult converter = RunProcess({BuiltProgram("vostran"), "doom_res.lst", wad}, folder.Location());
    if (converter.status != 0) throw Error(converter.output);

    CDataProject project{.m_pLevel = ReadLev(kelvor::FormatLEV(workspace.level, progress)),
                         .m_pObjects = ReadO(kelvor::FormatO(workspace.level, progress)),
                         .m_levelNames = {"SECBASE"}};
    project.WriteEntryBytes("SECBASE.PAL", ReadFile(SourceDataFolder() / "KLVDATA/DOOM.PAL"));
    // The project takes the bytes of the files, as the folder goes away when this function
    // returns.
    for (const Path& file : ListFiles(folder.Location(), "*.bm;*.fme;*.wax")) {
        project.WriteEntryBytes(file.filename().string(), ReadFile(file));
    }
    return project;
}

// From the key to the screen. The level is taken away after the first picture, so that anything which was decoded or
// tessellated again would be missing from the last.
void MeasureTurn(benchmark::State& state, CSkarnDoc& document, const std::string& level, double goal) {
    document.m_nEditMode = EditMode::kPerspective;
    document.m_fZoom = -3;
    CSkarnView view(document, nullptr);
    view.setWindowFlag(Qt::BypassWindowManagerHint);
    view.show();
    // Adds what the frame and scroll bars take, so that the viewport itself gets the size. A view
    // of 500 by 400 around a viewport of 480 by 380 becomes 1300 by 820.
    view.resize(view.size() - view.viewport()->size() + QSize(1280, 800));
    if (!QTest::qWaitForWindowExposed(&view)) throw Error("The view did not appear");
    const QImage unturned = view.viewport()->grab().toImage();
    QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
    const QImage first = view.viewport()->grab().toImage();
    // If the key did nothing, the runs would time a still picture, and the comparison at the end
    // would hold all the same.
    if (first == unturned) throw Error("The perspective shows nothing that turns");
    document.m_pProject = {};

    const double turn = Milliseconds(state, [&] {
        for (int step = 0; step < kStepsOfATurn; ++step) {
            QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
            // A repaint happens at once, where an update could merge several steps into one. The
            // sync then waits for the window system.
            view.viewport()->repaint();
            QGuiApplication::sync();
        }
    });
    // A median of 1200 ms for the 36 steps gives 1000 * 36 / 1200 = 30 fps.
    ReportAtLeast(("SKARN: perspective of " + level + ", turning").c_str(), 1000 * kStepsOfATurn / turn, goal, "fps");
    // The figure is 1 if the pictures differ and 0 if they match; it does not count scenes.
    ReportAtMost("SKARN: scenes built again during these turns", view.viewport()->grab().toImage() != first, 0, "");
}

void TurnImportedMap(benchmark::State& state) {
    AppState app;
    CSkarnDoc document(app);
    document.m_pProject = ImportedMap("MAP01");
    MeasureTurn(state, document, "Freedoom's MAP01", 30);
}
GOAL_BENCHMARK(TurnImportedMap);

// Adjoined walls are not drawn, so these are all solid.
void TurnLargeLevel(benchmark::State& state) {
    AppState app;
    CSkarnDoc document(app);
    FillTextured(document, 85, 50);
    for (CDataSector& sector : document.Level().m_pSectors) {
        for (CDataWall& wall : sector.m_pWalls) wall.m_nAdjoin = -1;
    }
    MeasureTurn(state, document, "17,000 solid walls", 10);
}
GOAL_BENCHMARK(TurnLargeLevel);

}  // namespace
}  // namespace df::skarn

WINDOW_BENCHMARK_MAIN("SKARN")
