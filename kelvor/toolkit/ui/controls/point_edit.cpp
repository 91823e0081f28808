/*
 * Holds a point as two text fields and converts between their text and Offsets. SetValue writes
 * both fields; Value parses each through Number and throws on a bad one. A caller for whom the
 * point is optional asks IsEmpty first.
 */
#include "kelvor/toolkit/ui/controls/point_edit.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <utility>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

PointEdit::PointEdit(const QString& name, Width width, std::string noun, std::string caption)
    : x_(Named<QLineEdit>(name.arg('X'))),
      y_(Named<QLineEdit>(name.arg('Y'))),
      width_(width),
      noun_(std::move(noun)),
      caption_(std::move(caption)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (QLineEdit* field : {x_, y_}) {
        field->setFixedWidth(fontMetrics().horizontalAdvance('0') * 9);
        row->addWidget(NewLabel(field == x_ ? "X" : "Y", field));
        row->addWidget(field);
    }
}

bool PointEdit::IsEmpty() const {
    // One filled field already counts as a point, and Value then reads both.
    return x_->text().isEmpty() && y_->text().isEmpty();
}

void PointEdit::Clear() {
    x_->clear();
    y_->clear();
}

void PointEdit::SetValue(Offsets value) {
    x_->setText(QString::number(value.x));
    y_->setText(QString::number(value.y));
}

Offsets PointEdit::Value() const {
    // Braced initialisers run from left to right, so a bad X is reported before a bad Y.
    return {Number(*x_, "X"), Number(*y_, "Y")};
}

std::int32_t PointEdit::Number(const QLineEdit& field, std::string_view axis) const {
    const std::optional<std::int32_t> number = ParseInt(ToLatin1(field.text()));
    // With k16Bits, 32767 passes and 32768 is refused; k32Bits takes whatever ParseInt accepts.
    if (number && (width_ == Width::k32Bits || std::in_range<std::int16_t>(*number))) return *number;
    throw Error("Invalid " + std::string(axis) + " " + noun_, caption_);
}

}  // namespace df::kelvor
