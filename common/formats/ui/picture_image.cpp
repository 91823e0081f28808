/*
 * Turns a picture of palette indexes into a Qt image that keeps the indexes and carries the colors
 * as its table.
 */
#include "common/formats/ui/picture_image.h"

#include <algorithm>

namespace df {

QImage ToImage(const Picture& picture, const Palette& palette, ColorZero zero) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_Indexed8);
    if (image.isNull()) return image;

    QList<QRgb> colors;
    for (const Rgb& color : palette) colors.append(qRgb(color.red, color.green, color.blue));
    if (zero == ColorZero::kTransparent) colors[0] = qRgba(0, 0, 0, 0);
    image.setColorTable(colors);
    // Copied by rows because Qt pads each to a multiple of four bytes.
    for (int y = 0; y < picture.Height(); ++y) std::ranges::copy(picture.Row(y), image.scanLine(y));
    return image;
}

}  // namespace df
