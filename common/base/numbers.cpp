/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which ignore the
 * locale. The formatting functions build their digits in a local buffer or string, and those that
 * take a width pass the result through Aligned. ParseInt and ParseReal refuse a text that is not a
 * number to its end, and RequireInt turns that refusal into an Error. LeadingInt and LeadingReal
 * take what stands at the front and give 0 when there is no number.
 */
#include "common/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/base/error.h"
#include "common/base/text.h"

namespace df {
namespace {

constexpr std::int64_t kLowestInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighestInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kHighestPattern = std::numeric_limits<std::uint32_t>::max();

std::string Aligned(std::string_view text, int width) {
    return width < 0 ? RPad(text, -width) : LPad(text, width);
}

// from_chars knows no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus and is refused later; without it the rest would pass as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// Stores the number that the text begins with and returns the characters it took, 0 when there is none.
std::size_t ScanReal(std::string_view text, double& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so a value may have been stored although 0 is
    // returned; callers must go by the count.
    return error == std::errc() && std::isfinite(value) ? end - text.data() : 0;
}

}  // namespace

std::string Decimal(std::int64_t value, int width) {
    // The longest 64-bit number takes 20 characters with its sign.
    char text[24];
    return Aligned({text, std::to_chars(text, std::end(text), value).ptr}, width);
}

std::string ZeroFilled(std::int64_t value, int digits) {
    std::string text = Decimal(value);
    const int sign = value < 0 ? 1 : 0;
    // The zeros go in after a minus sign, which does not count as a digit: -7 with three digits
    // gives "-007".
    return text.insert(sign, std::max(0, digits + sign - CountOf(text)), '0');
}

std::string Fixed(double value, int decimals, int width) {
    char text[328];
    char* const end = std::end(text);

    // The extended type holds the product exactly, so a half is seen as a half.
    long double scaled = std::fabs(value);
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    // Below this bound the scaled value fits into 64 bits. The negated comparison also sends NaN,
    // like infinity and larger values, to to_chars.
    if (!(scaled < 1e18L)) {
        return Aligned({text, std::to_chars(text, end, value, std::chars_format::fixed, decimals).ptr}, width);
    }

    // llround takes halves away from zero: 0.125 with two decimals is scaled to 12.5, becomes 13
    // units and gives "0.13".
    std::int64_t units = std::llround(scaled);
    // Decided after rounding, so -0.001 with two decimals gives "0.00".
    const bool negative = value < 0 && units != 0;
    char* start = end;
    // Writes digits from the right and goes on at least to the place before the point: 5 units
    // with two decimals become "0.05".
    for (int place = 0; place <= decimals || units != 0; ++place, units /= 10) {
        if (place == decimals && place > 0) *--start = '.';
        *--start = static_cast<char>('0' + units % 10);
    }
    if (negative) *--start = '-';
    return Aligned({start, end}, width);
}

std::string General(double value) {
    char text[32];
    // Negative zero compares equal to 0 and is replaced, so no "-0" appears.
    return {text, std::to_chars(text, std::end(text), value == 0 ? 0.0 : value, std::chars_format::general, 15).ptr};
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const std::size_t prefix = text.starts_with('$') ? 1 : text.starts_with("0x") || text.starts_with("0X") ? 2 : 0;

    std::uint32_t magnitude = 0;
    const char* const end = text.data() + text.size();
    // An unsigned target accepts no sign of its own, so a second one, as in "--5", is refused.
    const auto [stop, error] = std::from_chars(text.data() + prefix, end, magnitude, prefix > 0 ? 16 : 10);
    // 64 bits hold every magnitude with either sign. "4294967295" passes the check below and wraps
    // to -1 in the final cast, while "-2147483649" is refused.
    const std::int64_t value = negative ? -std::int64_t{magnitude} : magnitude;
    if (error != std::errc() || stop != end || value < kLowestInt) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t RequireInt(std::string_view text) {
    if (const auto value = ParseInt(text)) return *value;
    throw Error("'" + std::string(text) + "' is not a valid integer value");
}

std::optional<double> ParseReal(std::string_view text) {
    text = WithoutPlus(Trim(text));
    double value = 0;
    // The test for an empty text is needed because its length equals the 0 that ScanReal returns
    // for no number.
    if (text.empty() || ScanReal(text, value) != text.size()) return std::nullopt;
    return value;
}

std::int32_t LeadingInt(std::string_view text) {
    text = WithoutPlus(Trim(text));
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Values up to 4294967295 keep their bit pattern, so 3000000000 becomes -1294967296.
    // 5000000000 is held at 2147483647, and -3000000000 at -2147483648.
    return static_cast<std::int32_t>(value > kHighestPattern ? kHighestInt : std::max(value, kLowestInt));
}

double LeadingReal(std::string_view text) {
    double value = 0;
    return ScanReal(WithoutPlus(Trim(text)), value) > 0 ? value : 0;
}

int RoundClamped(double value, int lowest, int highest) {
    // Written as a negation so that NaN gives the lowest bound. Both bounds are tested before the
    // conversion, so lrint only sees values that fit an int.
    if (!(value > lowest)) return lowest;
    return value < highest ? static_cast<int>(std::lrint(value)) : highest;
}

}  // namespace df
