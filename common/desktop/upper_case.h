#pragma once

#include <QValidator>

namespace df {

// Turns the letters a to z into capitals as they are typed into a field.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        for (QChar& letter : text) {
            if (letter >= 'a' && letter <= 'z') letter = letter.toUpper();
        }
        return Acceptable;
    }
};

}  // namespace df
