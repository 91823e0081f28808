/*
 * Turns the text of a cell or memo into a typed value and back, and moves values between a
 * FieldValue and the member that a FieldRef points to. ParseRow decides by the row's kind whether
 * a text can be read at all; ObjectionTo then holds the parsed value against the row's limits and
 * words the refusal. No state is kept here, and only Assign writes to an item.
 */
#include "kelvor/editors/properties/row.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace df::kelvor {
namespace {

template <typename Whole>
std::optional<FieldValue> ParseWhole(std::string_view text) {
    // The sign test below looks at the first character, so a blank before "-5" would make it look
    // like a wrapped number.
    text = Trim(text);
    const std::optional<std::int32_t> number = ParseInt(text);
    // ParseInt takes a number beyond 31 bits for a bit pattern, which turns it negative.
    if (!number || !std::in_range<Whole>(*number) || (*number < 0 && !text.starts_with('-'))) return std::nullopt;
    return *number;
}

std::optional<FieldValue> ParseMeasure(std::string_view text) {
    const std::optional<double> number = ParseReal(text);
    if (!number || std::abs(*number) > Real48::kLargest) return std::nullopt;
    return Real48(*number);
}

// The level files hold a name as one word.
std::optional<FieldValue> ParseName(std::string_view text) {
    // Taking the bytes as unsigned keeps those above 127 from counting as negative and so as
    // blanks. An empty name passes.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    return std::string(text);
}

}  // namespace

FieldValue ValueOf(FieldRef field) {
    return std::visit([](const auto* stored) { return FieldValue(*stored); }, field);
}

void Assign(FieldRef field, const FieldValue& value) {
    // std::get throws when the value holds another type than the field, so both must belong to the
    // same row.
    std::visit([&]<typename Stored>(Stored* stored) { *stored = std::get<Stored>(value); }, field);
}

std::string TextOf(const FieldValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return Decimal(*number);
    // Two decimals lose detail: 10.004 reads "10.00", and parsing that text gives 10.
    if (const auto* measure = std::get_if<Real48>(&value)) return Fixed(*measure, 2);
    if (const auto* name = std::get_if<std::string>(&value)) return *name;
    return JoinLines(std::get<Lines>(value));
}

std::optional<FieldValue> ParseRow(const RowFormat& row, std::string_view text) {
    switch (row.kind) {
        case RowKind::kMeasure: return ParseMeasure(text);
        case RowKind::kNumber: return ParseWhole<std::int16_t>(text);
        case RowKind::kColour:
        case RowKind::kFlags: return ParseWhole<std::int32_t>(text);
        case RowKind::kName:
        case RowKind::kTexture: return ParseName(text);
        case RowKind::kLines: break;
    }
    return SplitLines(text);
}

std::string ObjectionTo(const RowFormat& row, const FieldValue& value) {
    const auto unless = [&](bool accepted, std::string_view demand) {
        return accepted ? std::string() : std::string(row.subject).append(demand);
    };
    // The upper bound is excluded: Layer's {-9, 10} takes 9 and refuses 10.
    const auto in_range = [&](double number) {
        return unless(number >= row.range.lowest && number < row.range.below, row.range.demand);
    };
    if (const auto* number = std::get_if<int>(&value)) return in_range(*number);
    if (const auto* measure = std::get_if<Real48>(&value)) return in_range(*measure);
    if (const auto* name = std::get_if<std::string>(&value))
        return unless(name->size() <= row.longest_name, " too long");
    return {};
}

}  // namespace df::kelvor
