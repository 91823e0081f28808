/*
 * Turns a rendering or a bitmap file into a QImage and shows it in a widget sized to the picture
 * times the zoom. SetImage and SetZoom both end in FitToImage, which keeps the size in step;
 * paintEvent then stretches the image over the whole widget. Pointed reports positions in the
 * widget's zoomed pixels, so a listener has to undo the zoom itself.
 */
#include "kelvor/toolkit/ui/controls/picture_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "common/base/files.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {

QImage ToImage(const Rendering& rendering) {
    const RgbCanvas& canvas = rendering.canvas;
    if (canvas.Pixels().empty()) return {};
    // The canvas is read as packed RGB888 bytes, so Rgb may hold no padding. The row length is
    // passed because QImage otherwise expects rows aligned to four bytes: 5 pixels take 15 bytes
    // here, not 16.
    static_assert(sizeof(Rgb) == 3);
    // The inner QImage borrows the canvas's memory; the conversion copies it, so the result may
    // outlive the rendering.
    QImage image = QImage(reinterpret_cast<const uchar*>(canvas.Pixels().data()), canvas.Width(), canvas.Height(),
                          canvas.Width() * sizeof(Rgb), QImage::Format_RGB888)
                       .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QColor(kOutlineColour.red, kOutlineColour.green, kOutlineColour.blue));
    for (const auto& [corner, text] : rendering.labels) {
        // drawText wants the baseline, so the ascent is added to make the corner the top of the
        // text.
        painter.drawText(corner.x, corner.y + painter.fontMetrics().ascent(), FromLatin1(text));
    }
    painter.end();
    return image;
}

QImage LoadBitmap(const Path& file) {
    const MappedFile content(ResolveNoCase(file));
    QImage image = QImage::fromData(QByteArrayView(content.View().data(), std::ssize(content.View())), "BMP");
    if (image.isNull()) throw DamagedData(file.string() + " is damaged or incomplete");
    return image;
}

PictureView::PictureView() {
    setMouseTracking(true);
    FitToImage();
}

QWidget* PictureView::InScrollBox() {
    auto* box = new QScrollArea;
    QPalette black = box->viewport()->palette();
    black.setColor(QPalette::Dark, Qt::black);
    box->viewport()->setPalette(black);
    box->viewport()->setBackgroundRole(QPalette::Dark);
    box->setFocusPolicy(Qt::NoFocus);
    box->setWidget(this);
    return box;
}

void PictureView::SetImage(QImage image) {
    image_ = std::move(image);
    FitToImage();
}

void PictureView::SetZoom(int zoom) {
    zoom_ = zoom;
    FitToImage();
}

void PictureView::FitToImage() {
    const auto zoomed = [this](qint64 length) {
        // Multiplied in 64 bits and capped at Qt's largest widget size. The division truncates: 15
        // pixels at zoom 5 become 7.
        return std::min<qint64>(length * zoom_ / kNaturalZoom, QWIDGETSIZE_MAX);
    };
    resize(static_cast<int>(zoomed(image_.width())), static_cast<int>(zoomed(image_.height())));
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(rect(), image_);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held, moves outside the widget arrive too and are dropped.
    if (rect().contains(event->position().toPoint())) emit Pointed(event->position().toPoint());
}

}  // namespace df::kelvor
