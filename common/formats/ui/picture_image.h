#pragma once

#include <QImage>

#include "common/formats/palette.h"
#include "common/formats/picture.h"

namespace df {

enum class ColorZero { kOpaque, kTransparent };

// An indexed image with pixels of its own. The palette has 8 bits a component: see Widened and WithContrast.
QImage ToImage(const Picture& picture, const Palette& palette, ColorZero zero = ColorZero::kOpaque);

}  // namespace df
