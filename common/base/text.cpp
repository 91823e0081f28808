/*
 * Compares, trims, pads, splits and joins byte strings without regard to locale. The case-blind
 * functions fold letters through the ToUpper for single characters, so they agree on what is
 * equal. Trim and SplitWords return views into the caller's text, which must outlive them, while
 * SplitLines copies its lines.
 */
#include "common/base/text.h"

#include <algorithm>
#include <ctime>

namespace df {
namespace {

constexpr auto kSameLetter = [](char a, char b) { return ToUpper(a) == ToUpper(b); };

}  // namespace

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToUpper(c);
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = ToLower(c);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, kSameLetter);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a short text, and the differing lengths then make the comparison
    // fail.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // An empty part is found as an empty range, which looks like a failed search, so it is
    // answered beforehand.
    return part.empty() || !std::ranges::search(text, part, kSameLetter).empty();
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
    // Bytes above 127 sort after ASCII even where char is signed.
    const auto key = [](char c) { return static_cast<unsigned char>(ToUpper(c)); };
    return std::ranges::lexicographical_compare(a, b, {}, key, key);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
    return text;
}

std::string LPad(std::string_view text, std::size_t width) {
    // Taking the smaller size keeps the subtraction from wrapping: width 3 and 5 characters give 0
    // blanks.
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

std::string RPad(std::string_view text, std::size_t width) {
    return std::string(text).append(width - std::min(width, text.size()), ' ');
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The inner loop stops on a separator, which ++at then skips. Several in a row leave at equal
    // to start, so no empty word is added.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t start = at;
        while (at < text.size() && !IsSeparator(text[at])) ++at;
        if (at > start) words.push_back(text.substr(start, at - start));
    }
    return words;
}

Lines SplitLines(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const std::size_t end =
            std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }) - text.begin();
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // CR LF is tried first so that it counts as one ending. A last line without an ending
        // leaves nothing to remove, and "a\n" gives one line, not two.
        text.remove_prefix(text.starts_with(kLineEnd) ? kLineEnd.size() : std::min<std::size_t>(1, text.size()));
    }
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) AppendLine(text, line);
    return text;
}

std::string DateTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // strftime returns the length it wrote, here 19 characters, which sets the length of the
    // string.
    return {text, std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local)};
}

}  // namespace df
