/*
 * Shows whatever the preview holds, and repaints from that state alone. Loading, clearing and
 * showing a palette all pass through ShowPreview, which drops the old palette grid, asks for a
 * repaint, restarts the animation and plays a sound. The timer only moves shown_frame_ and asks
 * for another repaint; Paint then picks one kind of content.
 */
#include "skarn/preview/ui/preview_widget.h"

#include <QApplication>
#include <QPainter>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/desktop/qt_text.h"
#include "skarn/preview/ui/painting.h"

namespace df::skarn {

PreviewWidget::PreviewWidget(CDataProject& project, AppState& app, QWidget* parent)
    : QFrame(parent), preview_(project, app) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&animation_, &QTimer::timeout, this, &PreviewWidget::ShowNextFrame);
}

bool PreviewWidget::Load(std::string_view extension, std::string_view name) {
    const bool found = preview_.Load(extension, name);
    // Shown even when nothing was found, so that the old content goes and the preview's error text
    // can appear.
    ShowPreview();
    return found;
}

void PreviewWidget::ShowPreview() {
    palette_grid_.reset();
    update();
    StartAnimation();
    if (preview_.m_bOverrun) QApplication::beep();
    if (preview_.m_pWav) PlayVoc();
}

void PreviewWidget::ShowPalette(const Palette& game_palette) {
    // Clear must come first, since ShowPreview resets palette_grid_. The repaint it asks for runs
    // later from the event loop and finds the new grid.
    Clear();
    palette_grid_ = Widened(game_palette);
}

void PreviewWidget::Clear() {
    preview_.Reset({}, {});
    ShowPreview();
}

void PreviewWidget::SetZoom(int zoom) {
    zoom_ = zoom;
    update();
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Zoomed pictures can be larger than the widget, and without the clip they would paint over
    // the frame.
    painter.setClipRect(contentsRect());
    painter.fillRect(contentsRect(), Qt::black);
    Paint(painter, contentsRect());
}

void PreviewWidget::PaintModel(QPainter& painter, const QRect& area, int zoom) {
    PaintWireframe(painter, preview_.m_p3do, area, zoom);
}

void PreviewWidget::Paint(QPainter& painter, const QRect& area) {
    painter.setPen(palette_grid_ ? Qt::black : Qt::green);
    // The order decides: a grid hides all else, and a sound must be tested before the empty
    // frames, or it would show the error text.
    if (palette_grid_) {
        DrawPaletteGrid(painter, *palette_grid_, area);
    } else if (!preview_.m_p3do.m_pObjects.empty()) {
        PaintModel(painter, area, zoom_);
    } else if (preview_.m_pWav) {
        const QRect upper_half(area.topLeft(), QSize(area.width(), area.height() / 2));
        painter.drawText(upper_half, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         "Sound: " + FromLatin1(ToLower(preview_.m_strName)));
    } else if (preview_.m_pFrames.empty()) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, FromMessage(preview_.m_strError));
    } else if (preview_.m_strExt == kSpriteExt) {
        PaintAnimationFrame(painter, preview_.m_pFrames, shown_frame_, area, zoom_);
    } else {
        PaintStrip(painter, preview_.m_pFrames, area, zoom_);
    }
}

// The frames of a sprite are played once, and the last one stays.
void PreviewWidget::StartAnimation() {
    animation_.stop();
    // This is -1 without frames. A single picture, or a sprite without a frame rate, stays on its
    // last frame.
    shown_frame_ = CountOf(preview_.m_pFrames) - 1;
    if (shown_frame_ > 0 && preview_.m_nFrameRate > 0) {
        shown_frame_ = 0;
        // The interval is in milliseconds: a rate of 8 gives 125.
        animation_.start(1000 / preview_.m_nFrameRate);
    }
}

void PreviewWidget::ShowNextFrame() {
    // Of three frames, the second tick reaches index 2 and stops the timer, so the index stays in
    // range.
    if (++shown_frame_ >= CountOf(preview_.m_pFrames) - 1) animation_.stop();
    update();
}

void PreviewWidget::PlayVoc() {
    const TemporaryFolder folder;
    const Path wav = folder / "testlevl.wav";
    ReplaceFile(wav, *preview_.m_pWav, Flush::kNo);
    player_.Play(wav);
}

}  // namespace df::skarn
