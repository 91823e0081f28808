#pragma once

#include <QImage>
#include <QWidget>

#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {

QImage ToImage(const Rendering& rendering);

// A Windows bitmap of any depth. Throws when it cannot be read.
QImage LoadBitmap(const Path& file);

// A preview, as large as its picture at the zoom, without smoothing.
class PictureView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNaturalZoom = 10;

    PictureView();

    // Puts this view into a new black scroll box.
    QWidget* InScrollBox();

    const QImage& Image() const { return image_; }
    void SetImage(QImage image);
    // In tenths.
    void SetZoom(int zoom);

signals:
    void Pointed(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitToImage();

    QImage image_;
    int zoom_ = kNaturalZoom;
};

}  // namespace df::kelvor
