/*
 * Builds spin boxes from a range, a start value and a step, so that callers set them up in one
 * expression.
 */
#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "common/desktop/controls.h"

namespace df::kelvor {

struct SpinRange {
    int lowest = 0;
    int highest = 0;
    int value = 0;
    int step = 1;
};

inline QSpinBox* SpinBox(const QString& name, const SpinRange& range, QWidget* parent) {
    auto* spin = Named<QSpinBox>(name, parent);
    // The range has to come first: setValue limits the number to the range in force, and with Qt's
    // default of 0 to 99 a value of 500 would become 99.
    spin->setRange(range.lowest, range.highest);
    spin->setValue(range.value);
    spin->setSingleStep(range.step);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return spin;
}

// Its number is changed by the arrows alone.
inline QSpinBox* SteppedSpinBox(const QString& name, const SpinRange& range, QWidget* parent) {
    QSpinBox* spin = SpinBox(name, range, parent);
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    return spin;
}

}  // namespace df::kelvor
