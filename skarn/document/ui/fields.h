#pragma once

#include <string>
#include <string_view>

class QLineEdit;

// Values in edit fields. Reading one that is refused gives the field the focus and throws the message for the user.
namespace df::skarn {

void ShowInt(QLineEdit* field, int value);
void ShowReal(QLineEdit* field, double value);
void ShowText(QLineEdit* field, std::string_view text);

[[noreturn]] void Refuse(QLineEdit* field, const std::string& message);

int ReadInt(QLineEdit* field);
int ReadInt(QLineEdit* field, int lowest, int highest);
double ReadReal(QLineEdit* field);
double ReadReal(QLineEdit* field, double lowest, double highest);
std::string ReadText(const QLineEdit* field);
std::string ReadText(QLineEdit* field, int longest);

}  // namespace df::skarn
