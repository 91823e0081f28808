#pragma once

#include <QAbstractScrollArea>
#include <QTimer>

#include <functional>
#include <optional>

#include "skarn/document/ui/skarn_doc.h"
#include "skarn/perspective/ui/perspective.h"
#include "skarn/views/map_editor.h"

class QPrinter;

namespace df::skarn {

// One view of a document: the map or the perspective, with scroll bars, mouse and keys. The zoom and the scroll
// position belong to the document, the selection to the view.
class CSkarnView : public QAbstractScrollArea {
    Q_OBJECT

public:
    CSkarnView(CSkarnDoc& document, QWidget* parent);

    // The view is on the screen, at its size, for the first time.
    void OnInitialUpdate();
    // Makes this the view whose selection the document's commands, pane and INF editor work on.
    void Activate();

    // Runs an operation of the controller: typed values reach the level before it, and all windows follow after it.
    void Edit(const std::function<void()>& operation, UpdateHint hint = UpdateHint::kRepaint);

    void OnZoom(int steps);
    void OnZoomNormalize();
    void OnPrint(QPrinter& printer);

    CMapEditor m_pMapEditor;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Scrolling changes the document and repaints all its views; no pixels are moved.
    void scrollContentsBy(int /*dx*/, int /*dy*/) override {}

private:
    struct Band {
        QPoint from;
        QPoint to;

        PixelRect Normalized() const;
    };

    bool ShowsMap() const { return m_pDoc.m_nEditMode != EditMode::kPerspective; }
    QScrollBar* BarOf(ScrollAxis axis) const;

    void FitOpenedLevel();
    void PaintPerspective(QPainter& painter);
    void OnUpdate(UpdateHint hint);
    void OnScroll(ScrollAxis axis, int action);
    void UpdateScrollBars();
    void UpdateStatusTexts();
    void StopTracking();

    CSkarnDoc& m_pDoc;
    Perspective perspective_;
    // The window manager and the pane settle the view's size only after the level is opened, so the fit follows the
    // size until anything else is done with the document.
    bool just_fitted_ = false;
    bool pressed_ = false;
    // A press becomes a drag only when the button has been held for a while, so that a hasty click moves nothing.
    QTimer drag_delay_;
    bool m_bDragArmed = false;
    std::optional<Band> m_rcBand;
};

}  // namespace df::skarn
