#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the files and the editors' fields hold them: always with a decimal point, whatever the locale.
namespace df {

// "%*d"; a negative width aligns to the left.
std::string Decimal(std::int64_t value, int width = 0);

// "%.*d": at least that many digits.
std::string ZeroFilled(std::int64_t value, int digits);

// "%*.*f" with up to nine decimals, halves rounded away from zero, and no minus sign on a result of zero.
std::string Fixed(double value, int decimals, int width = 0);

// "%.15g"
std::string General(double value);

// The whole text, after leading blanks, as a 32-bit number: decimal, or hexadecimal after "$" or "0x".
// Values up to 4294967295 are taken as bit patterns, since flag words are written both signed and unsigned.
std::optional<std::int32_t> ParseInt(std::string_view text);

// The same, but throws "'%s' is not a valid integer value".
std::int32_t RequireInt(std::string_view text);

// The whole text, between blanks, as a finite number.
std::optional<double> ParseReal(std::string_view text);

// The number that the text begins with, else 0: atoi and atof without their overflow and their locale.
std::int32_t LeadingInt(std::string_view text);
double LeadingReal(std::string_view text);

// The nearest whole number within the bounds, halves going to the even neighbour.
int RoundClamped(double value, int lowest, int highest);

// The size of a list, as the signed number that its items are addressed with.
template <typename List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <typename List>
bool HasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

// The item, or null when the number, which usually comes from a file, names none.
template <typename List>
auto* ItemAt(List& list, std::int64_t index) {
    return HasIndex(list, index) ? &list[index] : nullptr;
}

}  // namespace df
