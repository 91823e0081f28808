#pragma once

#include <optional>

#include "skarn/perspective/ui/scene_renderer.h"
#include "skarn/preview/ui/preview_widget.h"

namespace df::skarn {

// A preview that renders a 3-D object with its colours and textures. Without OpenGL it keeps to the wireframe.
class GLPreviewWidget : public PreviewWidget {
public:
    GLPreviewWidget(CDataProject& project, AppState& app, QWidget* parent = nullptr);

    void ShowPreview() override;

protected:
    void PaintModel(QPainter& painter, const QRect& area, int zoom) override;

private:
    TextureCache textures_;
    std::optional<SceneRenderer> renderer_;  // made for the first model: OpenGL is slow to start
};

}  // namespace df::skarn
