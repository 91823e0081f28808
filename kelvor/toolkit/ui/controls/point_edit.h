#pragma once

#include <QWidget>

#include <string>

#include "kelvor/toolkit/convert/converters.h"

class QLineEdit;

namespace df::kelvor {

// The two fields "X" and "Y" of a DELT's offsets or an FME's insertion point.
class PointEdit : public QWidget {
public:
    enum class Width { k16Bits, k32Bits };

    // "%1" in the fields' name stands for the axis. The noun is that of the message, as in "Invalid X Offset".
    PointEdit(const QString& name, Width width, std::string noun, std::string caption);

    bool IsEmpty() const;
    void Clear();
    void SetValue(Offsets value);
    // Throws for the first field that holds no whole number of that width.
    Offsets Value() const;

private:
    std::int32_t Number(const QLineEdit& field, std::string_view axis) const;

    QLineEdit* x_;
    QLineEdit* y_;
    Width width_;
    std::string noun_;
    std::string caption_;
};

}  // namespace df::kelvor
