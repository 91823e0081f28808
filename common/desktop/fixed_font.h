#pragma once

#include <QFont>

namespace df {

// For lists and memos whose columns must line up. Any fixed-pitch font stands in where this one is missing.
inline QFont FixedFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace df
