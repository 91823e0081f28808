/*
 * Moves values between edit fields and the program's types, as Latin-1 text. The readers build on
 * each other: ReadText fetches, the plain number readers parse, and the ranged ones add a check.
 * Whatever fails goes to Refuse, whose exception leaves the reader, so a refused field yields no
 * value. In a dialog's OnOK that exception is what keeps the dialog open.
 */
#include "skarn/document/ui/fields.h"

#include <QLineEdit>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/desktop/qt_text.h"

namespace df::skarn {

void Refuse(QLineEdit* field, const std::string& message) {
    // Done before the throw, so that the user can type over the refused text at once.
    field->setFocus();
    field->selectAll();
    throw Error(message);
}

void ShowInt(QLineEdit* field, int value) {
    ShowText(field, Decimal(value));
}

void ShowReal(QLineEdit* field, double value) {
    ShowText(field, General(value));
}

void ShowText(QLineEdit* field, std::string_view text) {
    field->setText(FromLatin1(text));
}

int ReadInt(QLineEdit* field) {
    const std::optional<int> value = ParseInt(Trim(ReadText(field)));
    // Refuse never returns, so the optional holds a value below.
    if (!value) Refuse(field, "Please enter an integer.");
    return *value;
}

int ReadInt(QLineEdit* field, int lowest, int highest) {
    const int value = ReadInt(field);
    // Both bounds are allowed: with 0 and 7, 7 passes and 8 is refused.
    if (value < lowest || value > highest) {
        Refuse(field, "Please enter an integer between " + Decimal(lowest) + " and " + Decimal(highest) + ".");
    }
    return value;
}

double ReadReal(QLineEdit* field) {
    const std::optional<double> value = ParseReal(ReadText(field));
    if (!value) Refuse(field, "Please enter a number.");
    return *value;
}

double ReadReal(QLineEdit* field, double lowest, double highest) {
    const double value = ReadReal(field);
    if (value < lowest || value > highest) {
        Refuse(field, "Please enter a number between " + General(lowest) + " and " + General(highest) + ".");
    }
    return value;
}

std::string ReadText(const QLineEdit* field) {
    return ToLatin1(field->text());
}

std::string ReadText(QLineEdit* field, int longest) {
    std::string text = ReadText(field);
    // A text of exactly the longest length still passes.
    if (CountOf(text) > longest) Refuse(field, "Please enter no more than " + Decimal(longest) + " characters.");
    return text;
}

}  // namespace df::skarn
