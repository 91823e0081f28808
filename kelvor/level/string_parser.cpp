/*
 * Cuts level files into lines and lines into words. Both are views, so the text must outlive them.
 */
#include "kelvor/level/string_parser.h"

#include <algorithm>

#include "common/base/numbers.h"

namespace df::kelvor {
namespace {

constexpr std::size_t kLongestLine = 255;

}  // namespace

TStringParser::TStringParser(std::string_view line, bool split_after_colons) {
    items_.reserve(line.size() / 4 + 2);
    items_.push_back(line);
    for (std::size_t at = 0; at < line.size();) {
        if (IsSeparator(line[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at++;
        while (at < line.size() && !IsSeparator(line[at])) {
            const bool is_colon = line[at++] == ':';
            // At least two characters must follow the colon: "X:12" splits into "X:" and "12",
            // while "X:5" stays whole.
            if (is_colon && split_after_colons && line.size() - at >= 2) break;
        }
        items_.push_back(line.substr(start, at - start));
    }
}

std::int32_t TStringParser::Int32(int item) const {
    return RequireInt((*this)[item]);
}

double TStringParser::Real(int item) const {
    return ParseReal((*this)[item]).value_or(0);
}

std::optional<std::string_view> LevelTextReader::NextLine() {
    // This skips blank lines, indents and the line break that the last call left. Taken as
    // unsigned, bytes above 127 count as text.
    const auto start = std::ranges::find_if(rest_, [](unsigned char c) { return c > ' '; });
    const auto end = std::find_if(start, rest_.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (start == end) return std::nullopt;
    rest_ = {end, rest_.end()};
    // The rest of a longer line is dropped, since rest_ has already moved past it.
    return std::string_view(start, end).substr(0, kLongestLine);
}

std::string_view LTrim(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view RTrim(std::string_view text) {
    // In a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace df::kelvor
