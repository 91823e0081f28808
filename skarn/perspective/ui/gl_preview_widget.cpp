/*
 * Hands a previewed model to a SceneRenderer when it is shown, and paints the rendered picture at
 * each zoom. Whatever the renderer cannot do falls back to the base class.
 */
#include "skarn/perspective/ui/gl_preview_widget.h"

#include <QPainter>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

// For each zoom, from the one that fits to half the size.
constexpr float kDistances[] = {6, 1, 2, 3, 4, 10, 20};

}  // namespace

GLPreviewWidget::GLPreviewWidget(CDataProject& project, AppState& app, QWidget* parent)
    : PreviewWidget(project, app, parent), textures_(project, app) {}

void GLPreviewWidget::ShowPreview() {
    if (!Preview().m_p3do.m_pObjects.empty()) {
        if (!renderer_) renderer_.emplace();
        renderer_->SetScene(BuildModelScene(Preview().m_p3do, textures_));
    }
    PreviewWidget::ShowPreview();
}

void GLPreviewWidget::PaintModel(QPainter& painter, const QRect& area, int zoom) {
    if (!renderer_ || !renderer_->IsAvailable()) return PreviewWidget::PaintModel(painter, area, zoom);
    // The camera looks along negative Z, so a distance of 6 is a zoom of -6. An unknown zoom
    // counts as 0, the one that fits.
    const Camera camera{.m_fZoom = -kDistances[HasIndex(kDistances, zoom) ? zoom : 0]};
    painter.drawImage(area, renderer_->Render(camera, area.size() * devicePixelRatioF()));
}

}  // namespace df::skarn
