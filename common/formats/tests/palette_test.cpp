/*
 * Checks palette ranges, short files, scaling at its limits and the choice among equally near
 * colours. Most expected values are small enough to work out by hand from the inputs.
 */
#include "common/formats/palette.h"

#include <gmock/gmock.h>

#include "common/base/error.h"

namespace df {
namespace {

TEST(Pltt, DefinesOnlyItsRangeAndNeedsNoClosingByte) {
    const Pltt pltt = ReadPltt(Bytes{16, 17, 1, 2, 3, 255, 254, 7});
    Palette expected{};
    expected[16] = {1, 2, 3};
    expected[17] = {255, 254, 7};
    EXPECT_EQ(pltt.colors, expected);
    // Two bytes for the range, 256 * 3 for the colours and the closing zero make 771.
    EXPECT_EQ(WritePltt({.colors = expected}).size(), 771);
    EXPECT_EQ(ReadPltt(WritePltt({.colors = expected})).colors, expected);
    EXPECT_EQ(ReadPltt(Bytes{9, 8}).colors, Palette{});
}

TEST(Palette, ShortFilesAreRefused) {
    // Each file lacks something: one byte of 768, the second triple of a range of two, one byte of
    // 8192.
    EXPECT_THROW(ReadPal(Bytes(767)), DamagedData);
    EXPECT_THROW(ReadPltt(Bytes{0, 1, 5, 5, 5}), DamagedData);
    EXPECT_THROW(ReadCmp(Bytes(8191)), DamagedData);
}

TEST(Palette, WideningWrapsWhereContrastSaturates) {
    const Palette palette = {{{28, 63, 64}}};
    EXPECT_EQ(Widened(palette)[0], (Rgb{112, 252, 0}));
    // 28 * 9 = 252 still fits, while 63 * 9 = 567 stops at 255.
    EXPECT_EQ(WithContrast(palette, 9)[0], (Rgb{252, 255, 255}));
    EXPECT_EQ(Narrowed(palette)[0], (Rgb{7, 15, 16}));
}

TEST(RemapTable, PrefersTheOwnIndexThenTheLowestAllowedOne) {
    EXPECT_EQ(BuildRemapTable({}, {}), kIdentityRemap);

    Palette source{};
    source[40] = {10, 0, 0};
    Palette target;
    target.fill({63, 63, 63});
    target[0] = target[5] = target[90] = {};
    target[50] = {9, 0, 0};
    target[60] = {11, 0, 0};
    // 50 and 60 are both at distance 1 from the source colour, so the lower index wins.
    EXPECT_EQ(BuildRemapTable(source, target)[40], 50);
    // Source 5 is black, as are targets 0, 5 and 90. With 5 itself forbidden the lowest black one
    // is 0; the next lines forbid more until only 90 is left.
    EXPECT_EQ(BuildRemapTable(source, target, {.not_1_to_31 = true})[5], 0);
    EXPECT_EQ(BuildRemapTable(source, target, {.not_0 = true})[0], 5);
    EXPECT_EQ(BuildRemapTable(source, target, {.not_0 = true, .not_1_to_31 = true})[0], 90);
    EXPECT_EQ(BuildRemapTable(source, target, {.not_0 = true, .keep_zero = true})[0], 0);
}

}  // namespace
}  // namespace df
