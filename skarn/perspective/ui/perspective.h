#pragma once

#include <optional>

#include "skarn/document/ui/skarn_doc.h"
#include "skarn/perspective/camera.h"
#include "skarn/perspective/ui/scene_renderer.h"

class QKeyEvent;
class QPainter;
class QScrollBar;

namespace df::skarn {

// What a view is in the perspective mode. The camera is the document's; the scene and its textures are the view's,
// and are kept for as long as only the camera moves.
class Perspective {
public:
    explicit Perspective(CSkarnDoc& document)
        : m_pDoc(document), m_pTextureCache(document.m_pProject, document.App()) {}

    // The level, its resources or the selection may have changed.
    void Invalidate() { stale_ = true; }
    bool IsStale() const { return stale_; }
    // The objects have to be assigned to their sectors first.
    void Rebuild(const Selection& selection);

    void Render3D(QPainter& painter, const QRect& area);

    // These move the camera, once for all the document's views. The first tells whether the key was a camera key.
    bool OnKey(const QKeyEvent& key);
    void OnZoom(int steps);
    void OnZoomNormalize();
    // Without a step the thumb was moved to that position.
    void OnScroll3D(ScrollAxis axis, std::optional<ScrollStep> step, int position);

    void SetScrollBar3D(QScrollBar& bar, ScrollAxis axis) const;
    void ShowStatusTexts() const;

private:
    void ShowMovedCamera();

    CSkarnDoc& m_pDoc;
    TextureCache m_pTextureCache;
    std::optional<SceneRenderer> renderer_;  // made for the first scene: OpenGL is slow to start
    bool stale_ = true;
};

}  // namespace df::skarn
