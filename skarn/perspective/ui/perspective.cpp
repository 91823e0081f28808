/*
 * Connects the document's camera with a renderer that belongs to one view. Rebuild makes the
 * scene, and Render3D draws it with the camera as it stands. Keys, zoom and scrolling change the
 * camera and end in ShowMovedCamera, which tells all views to follow without marking the scene
 * stale.
 */
#include "skarn/perspective/ui/perspective.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "common/base/numbers.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"
#include "skarn/perspective/level_scene.h"

namespace df::skarn {
namespace {

// All go with Alt.
struct CameraKey {
    Qt::Key key;
    void (*move)(Camera&);
};

constexpr CameraKey kCameraKeys[] = {
    {Qt::Key_Left, OnCameraLeft}, {Qt::Key_Right, OnCameraRight}, {Qt::Key_Up, OnCameraUp},
    {Qt::Key_Down, OnCameraDown}, {Qt::Key_Plus, OnCameraPlus},   {Qt::Key_Minus, OnCameraMinus},
};

}  // namespace

void Perspective::Rebuild(const Selection& selection) {
    const WaitCursor waiting;
    if (!renderer_) renderer_.emplace();
    renderer_->SetScene(BuildLevelScene(m_pDoc, selection, m_pTextureCache));
    // Cleared even when OpenGL is unavailable, since building the scene again would not help.
    stale_ = false;
}

void Perspective::Render3D(QPainter& painter, const QRect& area) {
    if (!renderer_ || !renderer_->IsAvailable()) {
        painter.fillRect(area, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, "The perspective needs a display with OpenGL.");
        return;
    }
    NormalizeAngles(m_pDoc);
    // A scene with a facing pitch overrides the camera's. It is written back to the document so
    // that the sprites, the scroll bars and the status texts use the angle that is drawn.
    m_pDoc.m_fPitch = renderer_->GetScene().facing_pitch.value_or(m_pDoc.m_fPitch);
    // Renders one pixel for each device pixel: an area of 400 by 300 at a ratio of 2 gives a
    // picture of 800 by 600, drawn into the same area.
    painter.drawImage(area, renderer_->Render(m_pDoc, area.size() * painter.device()->devicePixelRatioF()));
}

bool Perspective::OnKey(const QKeyEvent& key) {
    const CameraKey* found = std::ranges::find(kCameraKeys, key.key(), &CameraKey::key);
    if (found == std::end(kCameraKeys) || !key.modifiers().testFlag(Qt::AltModifier)) return false;
    found->move(m_pDoc);
    ShowMovedCamera();
    return true;
}

// Only the sign counts: 3 steps zoom in once, just as 1 does.
void Perspective::OnZoom(int steps) {
    (steps > 0 ? ZoomIn3D : ZoomOut3D)(m_pDoc);
    ShowMovedCamera();
}

void Perspective::OnZoomNormalize() {
    ResetCamera(m_pDoc);
    ShowMovedCamera();
}

void Perspective::OnScroll3D(ScrollAxis axis, std::optional<ScrollStep> step, int position) {
    if (step) {
        Scroll3D(m_pDoc, axis, *step);
    } else {
        SetScrollPosition3D(m_pDoc, axis, position);
    }
    ShowMovedCamera();
}

void Perspective::SetScrollBar3D(QScrollBar& bar, ScrollAxis axis) const {
    // The range has to be set before the value, because a scroll bar clamps its value to the range
    // it has.
    bar.setRange(0, kScrollRange3D);
    bar.setPageStep(kScrollPage3D);
    bar.setValue(ScrollPosition3D(m_pDoc, axis));
}

// The panes are shared with other modes, so the pitch stands in the sector's pane, and the head
// and zoom in those for X and Z.
void Perspective::ShowStatusTexts() const {
    m_pDoc.SetPaneText(StatusPane::kMode, FromLatin1("Roll: " + Fixed(m_pDoc.m_fRoll, 0)));
    m_pDoc.SetPaneText(StatusPane::kSector, FromLatin1("Pitch: " + Fixed(m_pDoc.m_fPitch, 0)));
    m_pDoc.SetPaneText(StatusPane::kX, FromLatin1("Head: " + Fixed(m_pDoc.m_fHead, 0)));
    m_pDoc.SetPaneText(StatusPane::kZ, FromLatin1("Zoom: " + Fixed(m_pDoc.m_fZoom, 1)));
}

void Perspective::ShowMovedCamera() {
    // Comes before the update, so that the views read angles that are already normalized.
    NormalizeAngles(m_pDoc);
    m_pDoc.UpdateAllViews(UpdateHint::kCamera);
}

}  // namespace df::skarn
