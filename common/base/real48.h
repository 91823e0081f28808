#pragma once

#include <bit>
#include <cstdint>

namespace df {

// A 48-bit real: 40 significant bits and an exponent byte. It computes as a double and rounds when it is stored,
// which lets two coordinates that were reached in different ways still compare equal.
class Real48 {
public:
    static constexpr double kLargest = 0x1.fffffffffep126;

    constexpr Real48() = default;
    constexpr Real48(double value) : value_(Rounded(value)) {}
    constexpr operator double() const { return value_; }

    constexpr Real48& operator+=(double other) { return *this = value_ + other; }
    constexpr Real48& operator-=(double other) { return *this = value_ - other; }
    constexpr Real48& operator*=(double other) { return *this = value_ * other; }
    constexpr Real48& operator/=(double other) { return *this = value_ / other; }

private:
    static constexpr double kSmallest = 0x1p-128;
    static constexpr int kDroppedBits = 13;

    // There is no infinity, no "not a number" and no negative zero.
    static constexpr double Rounded(double value) {
        const double magnitude = value < 0 ? -value : value;
        if (!(magnitude >= kSmallest)) return 0;
        if (magnitude >= kLargest) return value < 0 ? -kLargest : kLargest;
        const auto bits = std::bit_cast<std::uint64_t>(value) + (std::uint64_t{1} << (kDroppedBits - 1));
        return std::bit_cast<double>(bits >> kDroppedBits << kDroppedBits);
    }

    double value_ = 0;
};

}  // namespace df
