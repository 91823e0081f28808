#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are single bytes. Case means the case of the ASCII letters, whatever the locale.
namespace df {

inline constexpr std::string_view kLineEnd = "\r\n";

using Lines = std::vector<std::string>;

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool ContainsNoCase(std::string_view text, std::string_view part);

// The order of case-blind sets and maps; they can be searched with any kind of string.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Tab, line feed, carriage return and blank.
constexpr bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Without the separators at either end.
std::string_view Trim(std::string_view text);

// Filled with blanks up to the width; a longer text is never cut.
std::string LPad(std::string_view text, std::size_t width);
std::string RPad(std::string_view text, std::size_t width);

// The runs of characters between separators, as views into the text.
std::vector<std::string_view> SplitWords(std::string_view text);

// Lines end with CR LF, LF or CR; the last one needs no ending.
Lines SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLines(const Lines& lines);

// The pieces are strings and characters.
template <typename... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    ((text += pieces), ...);
}

template <typename... Pieces>
void AppendLine(std::string& text, const Pieces&... pieces) {
    Append(text, pieces..., kLineEnd);
}

// The current date and time as it is written into files: "12/31/1995 23:59:00".
std::string DateTimeText();

}  // namespace df
