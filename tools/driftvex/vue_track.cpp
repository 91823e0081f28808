/*
 * Filters and rewrites the text of a VUE file line by line. DriftTrack picks the lines by their
 * first words, and AppendMoved rebuilds the numbers of each matching transform, with the offset
 * added to the last three.
 */
#include "tools/driftvex/vue_track.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "common/base/numbers.h"
#include "common/base/text.h"

namespace df::driftvex {
namespace {

constexpr std::size_t kNumbers = 12;
constexpr std::size_t kPositionAt = 9;

// "% 5.4f"
std::string Formatted(float value) {
    // The longest result has 45 characters: a sign, 39 digits, the point and 4 decimals.
    char text[64];
    const std::string digits(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, 4).ptr);
    // The sign bit also catches -0.0, which is already printed with its minus. A test for values
    // below 0 would put a blank before it.
    return std::signbit(value) ? digits : " " + digits;
}

void AppendMoved(std::string& out, std::span<const std::string_view> numbers, const Offset& offset) {
    for (std::size_t i = 0; i < kNumbers; ++i) {
        float value = i < numbers.size() ? ReadNumber(numbers[i]) : 0;
        if (i >= kPositionAt) value += offset[i - kPositionAt];
        Append(out, ' ', Formatted(value));
    }
}

}  // namespace

float ReadNumber(std::string_view text) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e39 is first brought down to
    // the largest float.
    return static_cast<float>(std::clamp(LeadingReal(text), -kLargest, kLargest));
}

std::string DriftTrack(std::string_view vue, std::string_view object, const Offset& offset) {
    const std::string quoted_name = '"' + std::string(object) + '"';
    std::string out;
    for (const std::string& line : SplitLines(vue)) {
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;
        if (words[0] == "VERSION") {
            AppendLine(out, line, kLineEnd);
        } else if (words[0] == "frame") {
            AppendLine(out, line);
        } else if (words[0] == "transform" && words.size() > 1 && words[1] == quoted_name) {
            Append(out, words[0], ' ', quoted_name);
            AppendMoved(out, std::span(words).subspan(2), offset);
            AppendLine(out, kLineEnd);
        }
    }
    return out;
}

}  // namespace df::driftvex
