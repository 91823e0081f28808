#pragma once

#include <QLineEdit>

#include <optional>

#include "common/desktop/qt_text.h"
#include "kelvor/editing/deformations.h"

namespace df::kelvor {

// Nothing when the text is no number, or one that a measure cannot hold.
inline std::optional<Real48> MeasureIn(const QLineEdit& field) {
    const std::optional<double> value = ParseReal(ToLatin1(field.text()));
    if (!value || !CanBeHeld(*value)) return std::nullopt;
    return *value;
}

}  // namespace df::kelvor
