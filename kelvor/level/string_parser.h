#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"

namespace df::kelvor {

// A line taken apart: item 0 is the whole line, the further items are its words. They are views into the line.
class TStringParser {
public:
    explicit TStringParser(std::string_view line) : TStringParser(line, false) {}

    int Count() const { return static_cast<int>(items_.size()); }
    // Empty beyond the last word.
    std::string_view operator[](int item) const { return item < Count() ? items_[item] : std::string_view(); }

    // Throws when the word is no whole number.
    std::int32_t Int32(int item) const;
    // Its low 16 bits, signed.
    int Int16(int item) const { return static_cast<std::int16_t>(Int32(item)); }
    // 0 when the word is no number.
    double Real(int item) const;

protected:
    TStringParser(std::string_view line, bool split_after_colons);

private:
    std::vector<std::string_view> items_;
};

// For INF texts: a word also ends after a colon, unless only one character of the line is left.
class TStringParserWithColon : public TStringParser {
public:
    explicit TStringParserWithColon(std::string_view line) : TStringParser(line, true) {}
};

// The lines of a level text: without their indentation, never empty, at most 255 characters, up to a Ctrl-Z.
class LevelTextReader {
public:
    explicit LevelTextReader(std::string_view text) : rest_(text.substr(0, text.find('\x1A'))) {}

    std::optional<std::string_view> NextLine();

private:
    std::string_view rest_;
};

// Without leading, or trailing, blanks. Tabs stay.
std::string_view LTrim(std::string_view text);
std::string_view RTrim(std::string_view text);

}  // namespace df::kelvor
