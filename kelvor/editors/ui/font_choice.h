#pragma once

#include <QFontDialog>

#include <optional>

namespace df::kelvor {

// Asks for another font for the control, starting from the one that it shows.
inline std::optional<QFont> ChooseFontFor(const QWidget& control) {
    // The dialog finds a font only by its real family and style, not by an alias such as "monospace".
    QFont current = control.font();
    current.setFamilies({control.fontInfo().family()});
    current.setStyleName(control.fontInfo().styleName());
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, control.window());
    return chosen ? std::optional(font) : std::nullopt;
}

}  // namespace df::kelvor
