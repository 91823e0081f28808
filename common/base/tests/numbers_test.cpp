/*
 * Pins down how numbers are written, parsed and rounded, with tables of values at the edges of
 * each rule. The strict parsers give nothing for a text that is not wholly a number, whereas the
 * Leading variants use what they can from the front.
 */
#include "common/base/numbers.h"

#include <gmock/gmock.h>

#include "common/base/real48.h"
#include "tests/support/expectations.h"

namespace df {
namespace {

TEST(Numbers, FixedRoundsHalvesAwayFromZeroAndHasNoNegativeZero) {
    // With 2 decimals and width 5, 0.125 is an exact half and goes up to 0.13, while 1e20 outgrows
    // the width and is not cut.
    const std::pair<double, const char*> cases[] = {
        {0, " 0.00"},      {0.125, " 0.13"}, {-0.125, "-0.13"}, {-0.001, " 0.00"},
        {-12.5, "-12.50"}, {9.996, "10.00"}, {0.05, " 0.05"},   {1e20, "100000000000000000000.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Fixed(value, 2, 5), text);
    // A negative width pads on the right.
    EXPECT_EQ(Fixed(1.5, 2, -5), "1.50 ");
    EXPECT_EQ(Fixed(2.5, 0), "3");
    EXPECT_EQ(ZeroFilled(42, 3), "042");
    EXPECT_EQ(ZeroFilled(-4, 3), "-004");
    EXPECT_EQ(General(0.1 + 0.2), "0.3");
}

TEST(Numbers, WholeNumbersAreStrict) {
    // Unsigned 32-bit values are accepted and wrap, so 4294967295 becomes -1; one more is refused.
    const std::pair<const char*, int> good[] = {{" 12", 12}, {"+7", 7}, {"$FF", 255}, {"0x10", 16}, {"4294967295", -1}};
    for (const auto& [text, value] : good) EXPECT_EQ(ParseInt(text), value);
    for (const char* bad : {"", "-", "--1", "1.0", "12a", "$", "4294967296", "-2147483649"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(ErrorOf([] { RequireInt("abc"); }), "'abc' is not a valid integer value");
    EXPECT_EQ(LeadingInt("12a"), 12);
}

TEST(Numbers, RealsAreFinite) {
    EXPECT_EQ(ParseReal(" +1.5e1 "), 15.0);
    for (const char* bad : {"", "nan", "inf", "1e999", "1,5"}) EXPECT_EQ(ParseReal(bad), std::nullopt) << bad;
    EXPECT_EQ(LeadingReal("2.5#"), 2.5);
    EXPECT_EQ(LeadingReal("inf"), 0);
}

TEST(Real48, RoundsWhenStored) {
    EXPECT_EQ(Real48(0.1 + 0.2), Real48(0.3));
    // A double has 52 fraction bits and 13 are dropped, so 2^-39 is the last step kept at 1, and
    // 2^-41 rounds away.
    EXPECT_EQ(Real48(1 + 0x1p-39), 1 + 0x1p-39);
    EXPECT_EQ(Real48(1 + 0x1p-41), 1.0);
    EXPECT_EQ(Real48(-1e300), -Real48::kLargest);
    EXPECT_EQ(Real48(1e-60), 0.0);
}

}  // namespace
}  // namespace df
