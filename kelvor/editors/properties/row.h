#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "kelvor/level/level.h"

// A row of a property editor: one field of a level item, and the text that stands for it.
namespace df::kelvor {

using FieldValue = std::variant<int, Real48, std::string, Lines>;
using FieldRef = std::variant<int*, Real48*, std::string*, Lines*>;

enum class RowKind {
    kMeasure,
    kNumber,  // 16 bits
    kColour,
    kFlags,
    kName,
    kTexture,
    kLines,  // a memo and no row of the grid
};

// What a double-click on the row does, beside the pickers that go with flags and textures.
enum class RowPicker { kNone, kDoomSectorType, kDoomLinedefAction, kObjectClass, kObjectResource, kDifficulty };

// The numbers that a row accepts, and what follows the row's subject in the refusal of others.
struct RowRange {
    double lowest = std::numeric_limits<double>::lowest();
    double below = std::numeric_limits<double>::max();
    std::string_view demand;
};

inline constexpr RowRange kNotNegative{.lowest = 0, .demand = " must be >= 0"};

struct RowFormat {
    std::string_view label;
    RowKind kind;
    std::string_view subject;  // as its messages name it
    RowRange range;
    std::size_t longest_name = 12;
    std::string_view bit_list;
    RowPicker picker = RowPicker::kNone;
    std::string_view doom_label;
    bool current_only = false;  // never written into the multiselection
};

constexpr RowFormat FlagsRow(std::string_view label, std::string_view subject, std::string_view bit_list,
                             std::string_view doom_label = {}) {
    return {.label = label,
            .kind = RowKind::kFlags,
            .subject = subject,
            .range = kNotNegative,
            .bit_list = bit_list,
            .doom_label = doom_label};
}

// A texture number, in which an imported level keeps a DOOM value.
constexpr RowFormat DoomRow(std::string_view label, std::string_view subject, std::string_view doom_label,
                            RowPicker picker = RowPicker::kNone) {
    return {.label = label, .kind = RowKind::kNumber, .subject = subject, .picker = picker, .doom_label = doom_label};
}

template <typename Item>
struct Row {
    FieldRef (*field)(Item&);
    RowFormat format;
};

// The accessor of a member, or of a member of a member: Field<&TWALL::MidTx, &TTEXTURE::Name>.
template <auto... members, typename Item>
FieldRef Field(Item& item) {
    return &(item.*....*members);
}

FieldValue ValueOf(FieldRef field);
void Assign(FieldRef field, const FieldValue& value);

// The text of a cell or of the memo.
std::string TextOf(const FieldValue& value);

// Nothing when the text is not of the row's kind, or is a value that would not survive in the level files.
std::optional<FieldValue> ParseRow(const RowFormat& row, std::string_view text);

// Why the row refuses the value; empty when it does not.
std::string ObjectionTo(const RowFormat& row, const FieldValue& value);

}  // namespace df::kelvor
