/*
 * Measures KELVOR's map in two ways. Repaint and Colourings render a map widget into an image
 * within this process. StartUp launches the built program instead, and grabs a strip of the screen
 * until walls appear there; another editor, if installed, then goes through the same kind of wait.
 * Nothing else may cover that strip meanwhile.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <iostream>

#include "bench/report.h"
#include "bench/window_main.h"
#include "common/desktop/qt_text.h"
#include "kelvor/mapper/ui/map_view.h"
#include "kelvor/mapper/view_commands.h"
#include "kelvor/workspace/settings_file.h"
#include "tests/support/kelvor/installation.h"

namespace df::kelvor {
namespace {

constexpr QSize kMapSize(1400, 840);
constexpr int kPatienceMs = 20'000;

// 17,000 walls, and something for every colouring to fill in each sector.
Level LargeLevel() {
    Level level = GridLevel(85, 50);
    for (TSECTOR& sector : level.SectorList) {
        // The shift binds before the or, so the flags are 1 + 4096 = 4097.
        sector.Flag1 = 1 | 1 << 12;
        sector.SecondAlt = -2;
    }
    return level;
}

// The map widget with the whole level in view, painting into an image as it would into its window.
struct LargeMap {
    LargeMap() {
        view.resize(kMapSize);
        CenterViewOnLevel(workspace);
        Repaint();
    }

    void Repaint() {
        view.Redraw();
        view.render(&screen);
    }

    // The view is built from the workspace and the progress, so both are declared before it and
    // outlive it.
    Workspace workspace{.level = LargeLevel(), .edit = {.MapMode = Mode::kSectors}};
    Progress progress;
    MapView view{workspace, progress, nullptr};
    QImage screen{kMapSize, QImage::Format_RGB32};
};

void Repaint(benchmark::State& state) {
    LargeMap map;
    // The lines are converted to pixels before the timing, so the bare figure holds nothing but
    // the drawing.
    QList<QLine> walls;
    for (const TSECTOR& sector : map.workspace.level.SectorList) {
        for (const TWALL& wall : sector.Walls) {
            const WallLine line = *LineOf(sector, wall);
            const Pixel from = PixelOf(map.workspace.edit, {line.x1, line.z1});
            const Pixel to = PixelOf(map.workspace.edit, {line.x2, line.z2});
            walls.append({from.x, from.y, to.x, to.y});
        }
    }
    const double bare = Milliseconds([&] { QPainter(&map.screen).drawLines(walls); });
    const double full = Milliseconds(state, [&] { map.Repaint(); });
    ReportAtMost("KELVOR: repaint of 17,000 walls against a bare drawLines", full / bare, 2, "x");
}
GOAL_BENCHMARK(Repaint);

void Colourings(benchmark::State& state) {
    LargeMap map;
    map.workspace.edit.MapType = Colouring::kLights;
    // The first colouring uses up the iterations of the benchmark's state. The others go through
    // the overload that counts its own runs.
    double slowest = Milliseconds(state, [&] { map.Repaint(); });
    for (const Colouring type : {Colouring::kDamage, Colouring::kSecondAltitudes, Colouring::kSkiesAndPits}) {
        map.workspace.edit.MapType = type;
        slowest = std::max(slowest, Milliseconds([&] { map.Repaint(); }));
    }
    ReportAtMost("KELVOR: repaint of 17,000 walls in the slowest colouring", slowest, 33, "ms");
}
GOAL_BENCHMARK(Colourings);

// A program that is watched through a strip of the screen that its window will cover.
class WatchedProgram {
public:
    WatchedProgram(QString program, QStringList arguments, std::function<bool(const QImage&)> is_ready)
        : program_(std::move(program)), arguments_(std::move(arguments)), is_ready_(std::move(is_ready)) {}
    // After an explicit Stop this finds no process left to kill, and returns once the strip no
    // longer counts as ready.
    ~WatchedProgram() { Stop(); }

    void Start() {
        process_.start(program_, arguments_);
        AwaitReadiness(true);
    }

    void Stop() {
        process_.kill();
        process_.waitForFinished();
        // Without this wait, the next Start could take the old window, still on screen, for its
        // own.
        AwaitReadiness(false);
    }

    // Works only while the process runs, as its /proc entry goes with it. The kernel gives
    // kilobytes, so 51200 kB yields 50.
    double PeakMegabytes() const {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        status.open(QIODevice::ReadOnly);
        return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

    static QImage Strip() { return qApp->primaryScreen()->grabWindow(0, 400, 300, 160, 20).toImage(); }

private:
    void AwaitReadiness(bool ready) const {
        QElapsedTimer waited;
        // Looks about every 2 ms, so a measured start can be late by that and the time of one
        // grab. A program that never gets there ends the whole benchmark.
        for (waited.start(); is_ready_(Strip()) != ready; QThread::msleep(2)) {
            if (waited.hasExpired(kPatienceMs)) qFatal("%s does not show", qPrintable(program_));
        }
    }

    QString program_;
    QStringList arguments_;
    std::function<bool(const QImage&)> is_ready_;
    QProcess process_;
};

bool ShowsWalls(const QImage& strip) {
    const auto* pixels = reinterpret_cast<const Argb*>(strip.constBits());
    // One pixel is enough. The colour is that of default settings, so a program set to another
    // would never count as ready. The pixels are read as one run, which needs 32 bits for each and
    // no padding between rows.
    return std::count(pixels, pixels + strip.width() * strip.height(), ToArgb(Settings().ColWallA)) > 0;
}

// The yardstick's empty map is as black as the bare screen, so the strip changes when its level appears.
void CompareWithYardstick(double milliseconds) {
    const QString eureka = QStandardPaths::findExecutable("eureka");
    if (eureka.isEmpty()) {
        std::cout << "The start is not compared: eureka is not installed\n";
        return;
    }
    const TemporaryFolder home;
    WatchedProgram yardstick(
        eureka, {"--home", FromPath(home.Location()), "--iwad", FromPath(FreedoomWad("freedoom2.wad")), "--warp", "12"},
        [empty = WatchedProgram::Strip()](const QImage& strip) { return strip != empty; });
    const double theirs = Milliseconds([&] { yardstick.Start(); }, [&] { yardstick.Stop(); });
    ReportAtMost("KELVOR: start to 17,000 walls on screen against eureka with MAP12", milliseconds / theirs, 1, "x");
}

void StartUp(benchmark::State& state) {
    Installation installation;
    const Path program = installation.ProgramDir() / "kelvor";
    std::filesystem::copy_file(BuiltProgram("kelvor"), program);
    WriteOptions(installation.MakeSettings());

    WatchedProgram editor(FromPath(program), {FromPath(installation.WriteProject(LargeLevel()))}, ShowsWalls);
    // Stop runs before each Start and not after it, so the last run leaves the editor open for the
    // memory reading below.
    const double start = Milliseconds(
        state, [&] { editor.Start(); }, [&] { editor.Stop(); });
    ReportAtMost("KELVOR: start to 17,000 walls on screen", start, 400, "ms");
    ReportAtMost("KELVOR: memory with 17,000 walls on screen", editor.PeakMegabytes(), 120, "MB");
    // The editor must be off the screen before the comparison, which grabs the strip as its
    // picture of an empty one.
    editor.Stop();
    CompareWithYardstick(start);
}
GOAL_BENCHMARK(StartUp);

}  // namespace
}  // namespace df::kelvor

WINDOW_BENCHMARK_MAIN("KELVOR")
