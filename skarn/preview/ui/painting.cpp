/*
 * Paints bitmaps, strips, sprite frames, wireframes and palettes with a painter that the caller
 * has set up. For pictures, ScaleOf turns the zoom into a factor, Scaled makes whole pixels of it
 * and Draw fills the resulting rectangle. A wireframe scales the area instead, splits it into
 * cells and has PaintWireView fit the model into each. Nothing is clipped here, so a zoomed
 * picture can run past its area unless the caller clips.
 */
#include "skarn/preview/ui/painting.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "common/base/numbers.h"
#include "common/formats/ui/picture_image.h"

namespace df::skarn {
namespace {

constexpr int kHalfSizeZoom = 6;
constexpr int kGridSide = 16;

// Zoom 1 gives 6 - 1 = 5 and zoom 5 gives 1; 6 would give 0, hence the separate half. Zoom 0 must
// be handled before the call.
double FixedScale(int zoom) {
    return zoom >= kHalfSizeZoom ? 0.5 : kHalfSizeZoom - zoom;
}

// To fit, the smaller ratio wins: 64 by 32 in 200 by 184 gives 3.125 and 5.75, so the picture
// becomes 200 by 100.
double ScaleOf(const QSize& total, const QRect& area, int zoom) {
    if (zoom > 0) return FixedScale(zoom);
    return std::min(1.0 * area.width() / total.width(), 1.0 * area.height() / total.height());
}

QSize SizeOf(const CIndexedBitmap& frame) {
    return {frame.m_pBits.Width(), frame.m_pBits.Height()};
}

QSize Scaled(const QSize& size, double scale) {
    // A picture that is fitted must not lose its last column to the rounding of the scale.
    constexpr double kSlack = 1e-9;
    // The cast cuts off the fraction, so a product of 199.9999999999 would give 199 without the
    // slack.
    return {static_cast<int>(size.width() * scale + kSlack), static_cast<int>(size.height() * scale + kSlack)};
}

struct WireView {
    const char* label;
    int column;
    int row;
    double C3doVertex::*across;
    double C3doVertex::*down;
};

// The cells form a grid of two by two, as PaintWireframe halves the area; the lower right one
// stays empty.
constexpr WireView kWireViews[] = {
    {"Front", 0, 0, &C3doVertex::m_dX, &C3doVertex::m_dY},
    {"Top", 1, 0, &C3doVertex::m_dX, &C3doVertex::m_dZ},
    {"Side", 0, 1, &C3doVertex::m_dZ, &C3doVertex::m_dY},
};

// One range serves the three axes, so that the views agree.
void PaintWireView(QPainter& painter, const C3doModel& model, const WireView& view, const QRect& box) {
    Box all;
    for (const C3doObject& object : model.m_pObjects) {
        for (const C3doVertex& vertex : object.m_pVertices) all.Add(vertex);
    }
    // With minima of -2, 0, -1 and maxima of 3, 4, 1, low is -2 and range is 6, so a coordinate of
    // 1 lands halfway along its side of the box.
    const double low = std::min({all.min.m_dX, all.min.m_dY, all.min.m_dZ});
    const double range = std::max({all.max.m_dX, all.max.m_dY, all.max.m_dZ}) - low;
    // A single vertex at 2, 2, 2 has a range of 0, by which pixels would divide. NaN passes the
    // first test and is caught by the second.
    if (range <= 0 || !std::isfinite(range)) return;

    const auto pixels = [&](double value, int size) { return static_cast<int>(size * ((value - low) / range)); };
    for (const C3doObject& object : model.m_pObjects) {
        for (const ModelFace& face : FacesOf(object)) {
            QPolygon outline;
            for (const C3doVertex& corner : face.corners) {
                outline << QPoint(pixels(corner.*view.across, box.width()), pixels(corner.*view.down, box.height()));
            }
            painter.drawPolygon(outline.translated(box.topLeft()));
        }
    }
}

}  // namespace

void Draw(QPainter& painter, const CIndexedBitmap& bitmap, const QRect& area) {
    painter.drawImage(area, ToImage(bitmap.m_pBits, bitmap.m_pPalette));
}

void PaintStrip(QPainter& painter, std::span<const CIndexedBitmap> frames, const QRect& area, int zoom) {
    if (frames.empty()) return;
    QSize total(0, 0);
    for (const CIndexedBitmap& frame : frames) total = {total.width() + frame.m_pBits.Width(), frame.m_pBits.Height()};

    const double scale = ScaleOf(total, area, zoom);
    QPoint corner = area.topLeft();
    for (const CIndexedBitmap& frame : frames) {
        const QSize size = Scaled(SizeOf(frame), scale);
        Draw(painter, frame, {corner, size});
        // Advancing by the rounded width keeps the frames free of gaps and overlaps.
        corner.rx() += size.width();
    }
}

void PaintAnimationFrame(QPainter& painter, std::span<const CIndexedBitmap> frames, int shown, const QRect& area,
                         int zoom) {
    if (!HasIndex(frames, shown)) return;
    QSize largest(0, 0);
    // Width and height grow separately: 10 by 40 and 30 by 20 give 30 by 40. The scale thus stays
    // the same from frame to frame.
    for (const CIndexedBitmap& frame : frames) largest = largest.expandedTo(SizeOf(frame));
    Draw(painter, frames[shown], {area.topLeft(), Scaled(SizeOf(frames[shown]), ScaleOf(largest, area, zoom))});
}

void PaintWireframe(QPainter& painter, const C3doModel& model, const QRect& area, int zoom) {
    constexpr int kLabelInset = 4;
    // The zoom enlarges the area, not the model's own units: zoom 1 lays the views out over five
    // times the area.
    const QSize whole = Scaled(area.size(), zoom > 0 ? FixedScale(zoom) : 1);
    const QSize cell(whole.width() / 2, whole.height() / 2);
    const int margin_x = area.width() / 15;
    const int margin_y = area.height() / 15;

    painter.setBrush(Qt::NoBrush);
    for (const WireView& view : kWireViews) {
        const QPoint offset(view.column * cell.width(), view.row * cell.height());
        const QPoint label(std::max(offset.x(), kLabelInset), std::max(offset.y(), kLabelInset));
        painter.drawText(QRect(area.topLeft() + label, cell), Qt::AlignLeft | Qt::AlignTop, view.label);
        const QRect box = QRect(area.topLeft() + offset, cell).adjusted(margin_x, margin_y, -margin_x, -margin_y);
        PaintWireView(painter, model, view, box);
    }
}

void DrawPaletteGrid(QPainter& painter, const Palette& palette, const QRect& area) {
    // Multiplying before dividing spreads the remainder: in a width of 100, columns start at 0, 6,
    // 12, 18, and column 16 ends exactly at 100.
    const auto corner = [&](int column, int row) {
        return area.topLeft() + QPoint(area.width() * column / kGridSide, area.height() * row / kGridSide);
    };
    for (int entry = 0; entry < CountOf(palette); ++entry) {
        const int row = entry / kGridSide;
        const int column = entry % kGridSide;
        painter.setBrush(QColor(palette[entry].red, palette[entry].green, palette[entry].blue));
        // The outline is drawn one pixel beyond the rectangle, on the neighbour's border.
        painter.drawRect(QRect(corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)));
    }
}

}  // namespace df::skarn
