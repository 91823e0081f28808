/*
 * Measures SKARN's map view with a large level in it: a repaint against the bare drawing of the
 * same lines, and the handling of a mouse click in several edit modes. Both benchmarks build the
 * same shown view, and the click goes through its event handling as a user's would.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "bench/report.h"
#include "bench/window_main.h"
#include "skarn/views/ui/skarn_view.h"
#include "tests/support/skarn/levels.h"

namespace df::skarn {
namespace {

// A view that shows all 17,000 walls of a level, with 500 objects.
struct LargeMap {
    LargeMap() {
        document.m_pProject = GridProject(85, 50);
        // Spreads the objects over the map. The remainder is taken in integers before the product
        // with 1.0, so object 22 lies at x 59.4 and z 814 - 800 = 14.
        for (int i = 0; i < 500; ++i)
            document.Objects().m_pObjects.push_back({.m_dX = i * 2.7, .m_dZ = i * 37 % 800 * 1.0});
        document.m_bFromGob = true;
        view.resize(1100, 700);
        view.show();
        // Handles the pending show and resize events, so that the view has its size before
        // OnInitialUpdate.
        QApplication::processEvents();
        view.OnInitialUpdate();
    }

    AppState app;
    CSkarnDoc document{app};
    CSkarnView view{document, nullptr};
};

void Repaint(benchmark::State& state) {
    LargeMap map;
    const MapViewport viewport = map.view.m_pMapEditor.Viewport();
    QList<QLine> lines;
    for (const CDataSector& sector : map.document.Level().m_pSectors) {
        for (const CDataWall& wall : sector.m_pWalls) {
            const Pixel left = viewport.ToScreen(EndsOf(sector, wall)->left);
            const Pixel right = viewport.ToScreen(EndsOf(sector, wall)->right);
            lines.emplace_back(left.x, left.y, right.x, right.y);
        }
    }
    // Both timings paint on this one image, so neither gains from its size or pixel format.
    QImage image(map.view.viewport()->size(), QImage::Format_RGB32);
    const double bare = Milliseconds([&] {
        QPainter painter(&image);
        painter.setPen(Qt::green);
        painter.drawLines(lines);
    });
    const double own = Milliseconds(state, [&] { map.view.viewport()->render(&image); });
    ReportAtMost("SKARN: repaint of 17,000 walls, against bare drawLines", own / bare, 2, "x");
}
GOAL_BENCHMARK(Repaint);

void Click(benchmark::State& state) {
    LargeMap map;
    const auto click = [&] {
        const Pixel at = map.view.m_pMapEditor.Viewport().ToScreen({4, 4});
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at.x, at.y), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
            // Returns only when the event has been handled, so the work of selecting falls within
            // the timed call.
            QApplication::sendEvent(map.view.viewport(), &event);
        }
        if (map.document.GetSelection().empty()) state.SkipWithError("the click selected nothing");
    };
    // This first measurement runs in the mode that the document starts with.
    double slowest = Milliseconds(state, click);
    for (const EditMode mode : {EditMode::kWall, EditMode::kVertex, EditMode::kObject}) {
        map.document.SetEditMode(mode);
        slowest = std::max(slowest, Milliseconds(click));
    }
    ReportAtMost("SKARN: selecting by a click on 17,000 walls, slowest mode", slowest, 16, "ms");
}
GOAL_BENCHMARK(Click);

}  // namespace
}  // namespace df::skarn

WINDOW_BENCHMARK_MAIN("SKARN")
