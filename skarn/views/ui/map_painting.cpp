/*
 * Paints a finished map picture with a QPainter, on the screen or on a printed page. The picture
 * comes with its pixels and colors worked out, so the code here converts them to Qt's types and
 * decides what covers what. The background is painted by a separate function, which printing
 * leaves out so that the paper stays white. For a page, a copy of the view state is fitted to the
 * paper and the painter does the scaling to the printer's dots.
 */
#include "skarn/views/ui/map_painting.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "common/base/error.h"
#include "common/base/numbers.h"

namespace df::skarn {
namespace {

// A printer's own dots would make lines and marks too fine to see.
constexpr double kPrintedPixelsPerInch = 96;

QColor ToColor(MapColor color) {
    return {color.red, color.green, color.blue};
}

QPoint ToPoint(Pixel pixel) {
    return {pixel.x, pixel.y};
}

// The flat cap leaves a line's last pixel to the wall that begins there.
void UsePen(QPainter& painter, Pen pen) {
    // The pen's enum value is the index into kPenColors, so both must keep the same order.
    painter.setPen(QPen(ToColor(kPenColors[static_cast<std::size_t>(pen)]), 1, Qt::SolidLine, Qt::FlatCap));
}

void PaintLines(QPainter& painter, const MapPicture& picture, Pen pen) {
    std::vector<QLine> lines;
    lines.reserve(picture.LinesOf(pen).size());
    for (const MapPicture::Line& line : picture.LinesOf(pen)) lines.emplace_back(ToPoint(line.from), ToPoint(line.to));
    UsePen(painter, pen);
    painter.drawLines(lines.data(), CountOf(lines));
}

// Sets the brush but no pen: the caller must have chosen Qt::NoPen, or each fill would get an
// outline. The brush stays set afterwards.
void PaintFill(QPainter& painter, const MapPicture::Fill& fill) {
    QPolygon polygon;
    for (const Pixel corner : fill.corners) polygon << ToPoint(corner);
    painter.setBrush(ToColor(fill.color));
    painter.drawPolygon(polygon);
}

// dot.at is the middle. At (10, 10) the square covers 9 to 11 both ways, and the two bars of a
// pointed dot reach from 8 to 12.
void PaintDot(QPainter& painter, const MapPicture::Dot& dot) {
    const QColor color = ToColor(dot.color);
    painter.fillRect(dot.at.x - 1, dot.at.y - 1, 3, 3, color);
    if (!dot.pointed) return;
    painter.fillRect(dot.at.x - 2, dot.at.y, 5, 1, color);
    painter.fillRect(dot.at.x, dot.at.y - 2, 1, 5, color);
}

}  // namespace

void PaintBackground(QPainter& painter, const MapViewport& viewport) {
    const MapSurface& surface = viewport.surface;
    painter.fillRect(0, 0, surface.width, surface.height, Qt::black);
    // Without a width the row image below would be null.
    if (!viewport.grid.on || surface.width <= 0) return;

    // A fine grid has as many dots as the view has pixels, so one row is made and copied.
    const GridDots dots = DrawGrid(viewport);
    QImage row(surface.width, 1, QImage::Format_RGB32);
    row.fill(Qt::black);
    // With a first dot at 3, a step of 8 and a width of 20, dots fall on 3, 11 and 19. The step
    // must be above zero, or neither loop would end.
    for (int x = dots.first.x; x < surface.width; x += dots.step) row.setPixel(x, 0, ToColor(kGridColor).rgb());
    for (int y = dots.first.y; y < surface.height; y += dots.step) painter.drawImage(0, y, row);
}

void PaintMap(QPainter& painter, const MapPicture& picture) {
    painter.setPen(Qt::NoPen);
    for (const MapPicture::Fill& fill : picture.fills) PaintFill(painter, fill);
    // Runs through the pens that come before kSelected in the enum. A pen added after it would not
    // be painted here.
    for (int pen = 0; pen < static_cast<int>(Pen::kSelected); ++pen)
        PaintLines(painter, picture, static_cast<Pen>(pen));
    for (const MapPicture::Dot& dot : picture.dots) PaintDot(painter, dot);

    // Selected lines come after the dots, so that nothing unselected covers them. The rings below
    // use the same pen.
    PaintLines(painter, picture, Pen::kSelected);
    // PaintFill leaves its last color in the brush, and drawEllipse would fill the rings with it.
    painter.setBrush(Qt::NoBrush);
    for (const MapPicture::Ring& ring : picture.rings) painter.drawEllipse(ToPoint(ring.at), ring.radius, ring.radius);
}

void PrintMap(QPrinter& printer, const Document& document, const Selection& selection) {
    QPainter painter;
    if (!painter.begin(&printer)) throw Error("The map could not be printed.");
    // At 600 dots per inch the scale is 600 / 96 = 6.25, so a page 4800 dots wide counts as 768
    // pixels.
    const double scale = printer.resolution() / kPrintedPixelsPerInch;
    const MapSurface page{static_cast<int>(printer.width() / scale), static_cast<int>(printer.height() / scale),
                          kPrintedPixelsPerInch};
    // A copy, so that fitting the page does not move or zoom the views on the screen.
    ViewState fitted = document;
    ZoomToFit(fitted, page, document.Level());
    // Must come before the clip, whose rectangle is given in scaled pixels and not in printer
    // dots.
    painter.scale(scale, scale);
    painter.setClipRect(0, 0, page.width, page.height);
    PaintMap(painter, DrawMap(document, selection, MapViewport(fitted, page)));
}

}  // namespace df::skarn
