/*
 * Shows the map and turns mouse actions into changes of the selection. Painting goes through
 * Picture, which redraws the cached picture_ only when outdated_ is set; Redraw, Snapshot and a
 * resize set it. A press stores anchor_, moves with a modifier key start a drag or a rubber band,
 * and the release finishes that or counts as a click. Which of the two is under way stands in
 * workspace_.edit, where painting and the other events look it up.
 */
#include "kelvor/mapper/ui/map_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "kelvor/mapper/dragging.h"
#include "kelvor/mapper/drawing/map_painter.h"
#include "kelvor/mapper/selection_commands.h"
#include "kelvor/mapper/view_commands.h"

namespace df::kelvor {
namespace {

constexpr Qt::KeyboardModifiers kShiftAndCtrl = Qt::ShiftModifier | Qt::ControlModifier;

Pixel PixelAt(QPoint point) {
    return {point.x(), point.y()};
}

// It shares the canvas's pixels.
QImage ImageOf(const Canvas& canvas) {
    return {reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
            QImage::Format_RGB32};
}

// Drawn by inverting, so that it shows on any colour.
void DrawRubberBand(QPainter& painter, PixelRect band) {
    // XOR with white turns 0x204060 into 0xDFBF9F. paintEvent draws the picture first each time,
    // so the old band needs no second XOR to vanish.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    // A pen of width 1 reaches one pixel past the given width: left 10 and right 30 give width 20
    // and a right edge at 30.
    painter.drawRect(band.left, band.top, band.right - band.left, band.bottom - band.top);
}

}  // namespace

MapView::MapView(Workspace& workspace, Progress& progress, QWidget* parent)
    : QWidget(parent), workspace_(workspace), progress_(progress) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MapView::Redraw() {
    outdated_ = true;
    if (workspace_.settings.FastScroll) {
        // update() waits for the event loop and merges several requests into one paint, while
        // repaint() paints before it returns.
        update();
    } else {
        repaint();
    }
}

QImage MapView::Snapshot() {
    outdated_ = true;
    return ImageOf(Picture()).copy();
}

MapPoint MapView::PointUnderCursor() const {
    return PointOf(workspace_.edit, PixelAt(mapFromGlobal(QCursor::pos())));
}

const Canvas& MapView::Picture() {
    if (std::exchange(outdated_, false)) MapPaint(picture_, workspace_);
    if (!workspace_.edit.IsDragging || !workspace_.settings.FastDrag) return picture_;
    // In a fast drag the moving selection is painted on a copy, so its earlier positions leave no
    // trace and the whole map need not be drawn for each move.
    dragged_ = picture_;
    PaintSelection(dragged_, workspace_);
    return dragged_;
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageOf(Picture()));
    if (workspace_.edit.IsRubberBanding) DrawRubberBand(painter, RectBetween(anchor_, band_corner_));
}

void MapView::resizeEvent(QResizeEvent*) {
    SetMapSize(workspace_.edit, width(), height());
    outdated_ = true;
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) anchor_ = PixelAt(event->pos());
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!workspace_.level.LevelLoaded) return;
    EditState& edit = workspace_.edit;
    const Pixel mouse = PixelAt(event->pos());
    emit PointedAt(PointOf(edit, mouse));
    if (event->buttons() != Qt::LeftButton) return;

    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // A band in progress cannot turn into a drag when the keys change, nor a drag into a band. The
    // modifiers must match exactly: Ctrl with Alt does neither.
    if ((modifiers == Qt::ControlModifier || modifiers == kShiftAndCtrl) && !edit.IsRubberBanding) {
        Drag(mouse, modifiers == kShiftAndCtrl);
    } else if (modifiers == Qt::AltModifier && !edit.IsDragging) {
        edit.IsRubberBanding = true;
        band_corner_ = mouse;
        update();
    }
}

void MapView::Drag(Pixel mouse, bool onto_items) {
    workspace_.edit.IsDragging = true;
    // The result replaces anchor_, so the next move is measured from there and not from the press.
    anchor_ = (onto_items ? SnapDragSelection : DragSelection)(workspace_, anchor_, mouse);
    if (workspace_.settings.FastDrag) {
        update();
    } else {
        Redraw();
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (!workspace_.level.LevelLoaded || event->button() != Qt::LeftButton) return;
    EditState& edit = workspace_.edit;
    if (std::exchange(edit.IsRubberBanding, false)) {
        RubberBandSelect(workspace_, anchor_, band_corner_);
    } else if (std::exchange(edit.IsDragging, false)) {
        if (edit.MapMode == Mode::kObjects) RelayerSelectedObjects(workspace_, progress_);
    } else if (event->buttons() != Qt::NoButton || !Click(PointOf(edit, PixelAt(event->pos())), event->modifiers())) {
        // buttons() no longer holds the released button, so anything left in it means that another
        // one is down and this is no click.
        return;
    }
    emit SelectionChanged();
}

bool MapView::Click(MapPoint point, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier) return SelectNearest(workspace_, point);
    // With Shift the nearest item is selected first and then MultiselectCurrent runs; && skips
    // that step when nothing was found.
    if (modifiers == Qt::ShiftModifier) return SelectNearest(workspace_, point) && MultiselectCurrent(workspace_);
    return modifiers == kShiftAndCtrl && workspace_.edit.MapMode == Mode::kVertices &&
           SelectNearestOtherVertex(workspace_, point);
}

// A menu would swallow the release that ends a drag.
void MapView::contextMenuEvent(QContextMenuEvent* event) {
    if (!workspace_.edit.IsDragging && !workspace_.edit.IsRubberBanding) emit MenuWanted(event->globalPos());
}

}  // namespace df::kelvor
