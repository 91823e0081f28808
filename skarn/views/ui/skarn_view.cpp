/*
 * Joins one map editor and one perspective to the screen: Qt's paint, scroll, key and mouse events
 * become calls on whichever of the two the document's edit mode shows. Zoom and scroll position
 * are changed in the shared document and announced with UpdateAllViews; OnUpdate, connected to the
 * document's Updated signal, then refreshes bars, status texts and picture. Changes by mouse go
 * through Edit, which also keeps the pane in step. A left press on the map selects, then leads to
 * a band or a delayed drag, and StopTracking ends either.
 */
#include "skarn/views/ui/skarn_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/desktop/qt_text.h"
#include "skarn/views/map/selected.h"
#include "skarn/views/ui/map_painting.h"

namespace df::skarn {
namespace {

constexpr int kDragDelayMs = 250;
constexpr ScrollAxis kAxes[] = {ScrollAxis::kHorizontal, ScrollAxis::kVertical};

struct ScrollKey {
    Qt::Key key;
    ScrollAxis axis;
    QAbstractSlider::SliderAction line;
    QAbstractSlider::SliderAction page;  // with Ctrl
};

constexpr ScrollKey kScrollKeys[] = {
    {Qt::Key_Left, ScrollAxis::kHorizontal, QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_Right, ScrollAxis::kHorizontal, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Up, ScrollAxis::kVertical, QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_Down, ScrollAxis::kVertical, QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderPageStepAdd},
};

// None when the thumb was moved.
std::optional<ScrollStep> StepOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub: return ScrollStep::kLineBack;
        case QAbstractSlider::SliderSingleStepAdd: return ScrollStep::kLineForward;
        case QAbstractSlider::SliderPageStepSub: return ScrollStep::kPageBack;
        case QAbstractSlider::SliderPageStepAdd: return ScrollStep::kPageForward;
        // Besides SliderMove this takes in the jumps to either end. The caller then reads the new
        // place from the slider's position.
        default: return std::nullopt;
    }
}

Pixel PixelOf(const QMouseEvent* event) {
    return {event->pos().x(), event->pos().y()};
}

}  // namespace

// A band can be pulled in any direction: from (30, 40) to (10, 60) gives 10, 40, 30, 60.
PixelRect CSkarnView::Band::Normalized() const {
    return {std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
            std::max(from.y(), to.y())};
}

CSkarnView::CSkarnView(CSkarnDoc& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_pMapEditor(document, document.App()), m_pDoc(document), perspective_(document) {
    setFocusPolicy(Qt::StrongFocus);
    // Bars that came and went would change the size that their own range is computed from.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt no longer clears the viewport before a paint, so paintEvent has to cover all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves have to arrive with no button down as well, for the coordinates in the status bar.
    viewport()->setMouseTracking(true);

    drag_delay_.setSingleShot(true);
    drag_delay_.setInterval(kDragDelayMs);
    // As a child the timer can be found by its object name. Being a member, it is destroyed before
    // the QObject base deletes its children and takes itself off their list, so it is not deleted
    // twice.
    drag_delay_.setParent(this);
    drag_delay_.setObjectName("drag_delay");
    // Only arms the drag; the next mouse move begins it.
    connect(&drag_delay_, &QTimer::timeout, this, [this] { m_bDragArmed = true; });
    connect(&document, &CSkarnDoc::Updated, this, &CSkarnView::OnUpdate);
    for (const ScrollAxis axis : kAxes) {
        // actionTriggered is not emitted by setValue, so UpdateScrollBars can set the bars without
        // ending up in OnScroll.
        connect(BarOf(axis), &QScrollBar::actionTriggered, this, [this, axis](int action) { OnScroll(axis, action); });
    }
}

void CSkarnView::OnInitialUpdate() {
    // Comes first because OnUpdate corrects the scroll position only for the current view.
    Activate();
    // The flag is cleared as it is read, so one view fits the level and a view opened later keeps
    // the document's zoom.
    if (std::exchange(m_pDoc.m_bFromGob, false)) return FitOpenedLevel();
    m_pDoc.UpdateAllViews();
}

void CSkarnView::FitOpenedLevel() {
    ZoomToFit(m_pDoc, m_pMapEditor.surface, m_pDoc.Level());
    m_pDoc.UpdateAllViews();
    // Set after the update, because OnUpdate resets it.
    just_fitted_ = true;
}

void CSkarnView::Activate() {
    if (!m_pMapEditor.IsCurrent()) {
        // Sent while the former view is still current, so that values typed in the pane go to the
        // selection they were typed for. The refresh after MakeCurrent then shows this view's
        // selection.
        emit m_pDoc.PaneApply();
        m_pMapEditor.MakeCurrent();
        emit m_pDoc.PaneRefresh();
    }
    UpdateStatusTexts();
}

void CSkarnView::Edit(const std::function<void()>& operation, UpdateHint hint) {
    emit m_pDoc.PaneApply();
    operation();
    m_pDoc.UpdateAllViews(hint);
    // Comes last, so that the pane shows the level and selection as the operation and the update
    // have left them.
    emit m_pDoc.PaneRefresh();
}

void CSkarnView::OnZoom(int steps) {
    if (!ShowsMap()) return perspective_.OnZoom(steps);
    Zoom(m_pDoc, m_pMapEditor.surface, steps);
    m_pDoc.UpdateAllViews(UpdateHint::kMapZoom, steps);
}

void CSkarnView::OnZoomNormalize() {
    if (!ShowsMap()) return perspective_.OnZoomNormalize();
    ZoomToFit(m_pDoc, m_pMapEditor.surface, m_pDoc.Level());
    m_pDoc.UpdateAllViews(UpdateHint::kMapZoom);
}

void CSkarnView::OnPrint(QPrinter& printer) {
    // PrintMap draws from the document without going through the editor, so the objects' sectors
    // are settled here first.
    m_pMapEditor.AssignObjectsToSectors();
    PrintMap(printer, m_pDoc, m_pMapEditor.m_pSelection);
}

void CSkarnView::OnUpdate(UpdateHint hint) {
    just_fitted_ = false;
    m_pMapEditor.m_bObjectsDirty = true;
    // A camera move leaves the scene as it is, so what was built for it can be painted again.
    if (hint != UpdateHint::kCamera) perspective_.Invalidate();
    if (hint == UpdateHint::kItemsRenumbered) {
        // A band or drag under way, and the selection of a view that is not current, may refer to
        // items by their old numbers.
        StopTracking();
        if (!m_pMapEditor.IsCurrent()) m_pMapEditor.m_pSelection.clear();
    }
    // Views of different sizes would disagree about the range, so the current one decides.
    if (m_pMapEditor.IsCurrent() && ShowsMap()) KeepWithinMap(m_pDoc, m_pMapEditor.surface);
    // Follows KeepWithinMap, so that the bars are set from the corrected position.
    UpdateScrollBars();
    UpdateStatusTexts();
    viewport()->update();
}

QScrollBar* CSkarnView::BarOf(ScrollAxis axis) const {
    return axis == ScrollAxis::kHorizontal ? horizontalScrollBar() : verticalScrollBar();
}

void CSkarnView::OnScroll(ScrollAxis axis, int action) {
    // While actionTriggered is being handled, sliderPosition is already at the new place and the
    // bar's value is not, so the position is what must be read here and below.
    if (!ShowsMap()) return perspective_.OnScroll3D(axis, StepOf(action), BarOf(axis)->sliderPosition());
    if (const std::optional<ScrollStep> step = StepOf(action)) {
        Scroll(m_pDoc, m_pMapEditor.surface, axis, *step);
    } else {
        ScrollToCell(m_pDoc, m_pMapEditor.surface, axis, BarOf(axis)->sliderPosition());
    }
    m_pDoc.UpdateAllViews();
}

void CSkarnView::UpdateScrollBars() {
    if (!ShowsMap()) {
        for (const ScrollAxis axis : kAxes) perspective_.SetScrollBar3D(*BarOf(axis), axis);
        return;
    }
    const MapViewport scale = m_pMapEditor.Viewport();
    const auto show = [&](QScrollBar* bar, int page, double origin) {
        // The bars count in grid cells: 100 cells with a page of 30 give a range of 0 to 70, and a
        // page larger than the map gives 0 to 0. The range is set before the value, because
        // setValue clamps to it.
        bar->setRange(0, std::max(scale.m_nCells - page, 0));
        bar->setPageStep(page);
        // The origin is divided by the grid step to get cells: 64 with a step of 8 is cell 8.
        bar->setValue(ToPixels(origin / scale.grid.step));
    };
    show(horizontalScrollBar(), scale.m_nPageCellsX, m_pDoc.m_dCenterX);
    show(verticalScrollBar(), scale.m_nPageCellsY, m_pDoc.m_dCenterZ);
}

void CSkarnView::UpdateStatusTexts() {
    // The views of a document share its status texts, so only the current one writes them.
    if (!m_pMapEditor.IsCurrent()) return;
    m_pDoc.ShowLayerText();
    if (!ShowsMap()) return perspective_.ShowStatusTexts();
    const StatusTexts texts = DescribeSelection(m_pDoc, m_pMapEditor.m_pSelection);
    m_pDoc.SetPaneText(StatusPane::kMode, FromLatin1(texts.first));
    m_pDoc.SetPaneText(StatusPane::kSector, FromLatin1(texts.second));
}

void CSkarnView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    if (!ShowsMap()) return PaintPerspective(painter);
    const MapViewport scale = m_pMapEditor.Viewport();
    PaintBackground(painter, scale);
    PaintMap(painter, m_pMapEditor.Draw(scale));
    if (m_rcBand) {
        const PixelRect band = m_rcBand->Normalized();
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // An outline one pixel wide extends one pixel past the given size, so the plain difference
        // is right: a band from 10 to 30 has its sides on 10 and 30.
        painter.drawRect(band.left, band.top, band.right - band.left, band.bottom - band.top);
    }
}

void CSkarnView::PaintPerspective(QPainter& painter) {
    // The scene is rebuilt only after a change, with the objects assigned to their sectors first;
    // paints in between reuse it.
    if (perspective_.IsStale()) {
        m_pMapEditor.AssignObjectsToSectors();
        perspective_.Rebuild(m_pMapEditor.m_pSelection);
    }
    perspective_.Render3D(painter, viewport()->rect());
    // A single wall turns the camera to face it.
    UpdateStatusTexts();
}

void CSkarnView::resizeEvent(QResizeEvent* /*event*/) {
    // Comes first, because the fit and the scroll bars below are computed from this size.
    m_pMapEditor.surface = {viewport()->width(), viewport()->height(), static_cast<double>(logicalDpiX())};
    // The map has moved under the pointer, which is no drag.
    StopTracking();
    // FitOpenedLevel sets just_fitted_ again, so each of several resizes in a row fits the level
    // anew.
    if (just_fitted_) FitOpenedLevel();
    UpdateScrollBars();
}

void CSkarnView::focusInEvent(QFocusEvent* /*event*/) {
    UpdateStatusTexts();
}

void CSkarnView::focusOutEvent(QFocusEvent* event) {
    // A popup or menu borrows the focus only for a while, so the texts stay.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) return;
    for (int pane = 0; pane < kStatusPanes; ++pane) m_pDoc.SetPaneText(static_cast<StatusPane>(pane), {});
}

void CSkarnView::keyPressEvent(QKeyEvent* event) {
    if (!ShowsMap() && perspective_.OnKey(*event)) return;
    // Arrows on the keypad carry this modifier and should scroll like the others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const auto* found = std::ranges::find(kScrollKeys, event->key(), &ScrollKey::key);
    // Passes no modifier or Ctrl alone. Shift+Left, for one, is ignored here and so goes on to the
    // parent widget.
    if (found == std::end(kScrollKeys) || (modifiers & ~Qt::ControlModifier) != 0) {
        event->ignore();
        return;
    }
    // Emits actionTriggered, so keys take the same way through OnScroll as clicks on the bar.
    BarOf(found->axis)->triggerAction(modifiers == Qt::ControlModifier ? found->page : found->line);
}

// The bars of the perspective are coarse: the usual three steps of a notch would push the whole scene out of sight.
void CSkarnView::wheelEvent(QWheelEvent* event) {
    if (ShowsMap()) return QAbstractScrollArea::wheelEvent(event);
    // A sideways turn has a y of 0 and does nothing. Otherwise an event makes one line step,
    // however large its angle.
    if (const int turn = event->angleDelta().y(); turn != 0) {
        perspective_.OnScroll3D(ScrollAxis::kVertical, turn > 0 ? ScrollStep::kLineBack : ScrollStep::kLineForward, 0);
    }
}

void CSkarnView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !ShowsMap()) return;
    StopTracking();
    Activate();
    Edit([&] { m_pMapEditor.Select(PixelOf(event), event->modifiers().testFlag(Qt::ControlModifier)); });
    // Set only after Edit, so that an exception or an update inside it leaves no tracking behind.
    pressed_ = true;
    // Nothing selected after the press means empty ground, where a band begins with both ends at
    // the pointer. Otherwise the timer decides whether holding the button becomes a drag.
    if (m_pMapEditor.m_pSelection.empty()) {
        m_rcBand = {event->pos(), event->pos()};
    } else {
        drag_delay_.start();
    }
}

void CSkarnView::mouseMoveEvent(QMouseEvent* event) {
    if (!ShowsMap()) return;
    if (m_pMapEditor.IsCurrent()) {
        const Point place = m_pMapEditor.Viewport().ToWorld(PixelOf(event));
        m_pDoc.SetPaneText(StatusPane::kX, FromLatin1("X " + Fixed(place.x, 2, 8)));
        m_pDoc.SetPaneText(StatusPane::kZ, FromLatin1("Z " + Fixed(place.z, 2, 8)));
        UpdateStatusTexts();
    }
    if (!pressed_) return;
    // A message box that the press brought up has taken the release.
    if (!event->buttons().testFlag(Qt::LeftButton)) StopTracking();
    // After StopTracking there is no band and no armed drag, so neither of these two lines acts.
    if (m_rcBand) m_rcBand->to = event->pos();
    if (m_bDragArmed) m_pMapEditor.Drag(PixelOf(event));
    viewport()->update();
}

void CSkarnView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    if (m_rcBand) {
        // The rectangle is copied before Edit runs, because an update inside it may call
        // StopTracking and reset m_rcBand.
        Edit([this, band = m_rcBand->Normalized()] { m_pMapEditor.SelectRect(band); });
    } else if (m_bDragArmed) {
        Edit([this] { m_pMapEditor.EndDrag(); });
    }
    // Must follow EndDrag, since it cancels the editor's drag. A release before the delay is over
    // gets here directly and leaves just the selection made by the press.
    StopTracking();
}

// Can be called at any time, also with nothing under way; a repaint is asked for only if a press
// was being tracked.
void CSkarnView::StopTracking() {
    if (std::exchange(pressed_, false)) viewport()->update();
    drag_delay_.stop();
    m_bDragArmed = false;
    m_rcBand.reset();
    m_pMapEditor.CancelDrag();
}

}  // namespace df::skarn
