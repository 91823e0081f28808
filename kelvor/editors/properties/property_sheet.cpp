/*
 * Turns the fields of the current item into texts and takes edited texts back, for the
 * multiselection too. Commit handles all rows and stores those that changed; ForceField stores one
 * row in any case. Both read and test first and go through Apply last, so a refusal, which is an
 * exception, leaves the level untouched. ApplyRow does the storing, and derived sheets join in
 * through CheckRow and RowApplied.
 */
#include "kelvor/editors/properties/property_sheet.h"

#include <algorithm>

#include "common/base/error.h"

namespace df::kelvor {
namespace {

// Names are compared without regard to case and added in upper case, so "wall" and "WALL" share
// one entry. An empty name is not listed.
void ListTexture(Level& level, std::string_view name) {
    const auto is_it = [&](const std::string& listed) { return EqualsNoCase(listed, name); };
    if (!name.empty() && std::ranges::none_of(level.TextureList, is_it)) level.TextureList.push_back(ToUpper(name));
}

}  // namespace

std::string_view PropertySheet::Label(int row) const {
    const RowFormat& format = Format(row);
    return workspace_.level.DOOMLevel && !format.doom_label.empty() ? format.doom_label : format.label;
}

Lines PropertySheet::Texts() const {
    Lines texts;
    for (int row = 0; row < RowCount(); ++row) texts.push_back(TextOf(ValueOf(CurrentField(row))));
    return texts;
}

bool PropertySheet::Commit(Lines texts, Prompter& prompter) {
    if (!HasCurrent()) return false;
    Changes changes(RowCount());
    for (int row = 0; row < RowCount(); ++row) {
        // A stored value that was left alone is not tested: every imported door has its ceiling on its floor.
        if (FieldValue value = ReadRow(row, texts[row]); value != ValueOf(CurrentField(row))) {
            RequireAccepted(row, value);
            changes[row] = std::move(value);
        }
        // Called for unchanged rows as well, and at this point the changes of later rows are still
        // empty. A check that spans several rows has to be made at the last of them.
        CheckRow(row, changes);
    }
    return Apply(changes, Update::kChanged, prompter);
}

bool PropertySheet::ForceField(int row, std::string_view text, Prompter& prompter) {
    if (!HasCurrent()) return false;
    Changes changes(RowCount());
    // Set even if it equals the current item's value, because the other selected items may differ.
    changes[row] = ValidateRow(row, text);
    CheckRow(row, changes);
    return Apply(changes, Update::kForced, prompter);
}

FieldValue PropertySheet::ValidateRow(int row, std::string_view text) const {
    FieldValue value = ReadRow(row, text);
    RequireAccepted(row, value);
    return value;
}

void PropertySheet::Refuse(const std::string& message) const {
    throw Error(message, std::string(kind_.singular) + " Editor Error");
}

// The text that the row was filled with stands for the stored value, which may have more decimals than it shows.
FieldValue PropertySheet::ReadRow(int row, std::string_view text) const {
    // A stored 1.234 that is shown as "1.23" comes back as 1.234 if the text was left alone, so
    // looking at a value does not round it.
    if (FieldValue stored = ValueOf(CurrentField(row)); text == TextOf(stored)) return stored;
    std::optional<FieldValue> typed = ParseRow(Format(row), text);
    if (!typed) Refuse("Wrong value for " + std::string(Format(row).subject));
    // Reached with a value in hand, because Refuse throws.
    return *std::move(typed);
}

void PropertySheet::RequireAccepted(int row, const FieldValue& value) const {
    if (const std::string objection = ObjectionTo(Format(row), value); !objection.empty()) Refuse(objection);
}

bool PropertySheet::Apply(const Changes& changes, Update update, Prompter& prompter) {
    if (workspace_.settings.ConfirmMultiUpdate && HasMultiselection()) {
        std::string caption;
        Append(caption, "KELVOR ", kind_.singular, " Editor - ", update == Update::kForced ? "Force " : "", "Update ",
               kind_.plural);
        // Asked before the first row is stored, so a no drops the whole update.
        if (!prompter.Confirm(caption, "Confirm Multiple Update ?")) return false;
    }
    for (int row = 0; row < RowCount(); ++row) {
        if (changes[row]) ApplyRow(row, *changes[row], update);
    }
    return true;
}

void PropertySheet::ApplyRow(int row, const FieldValue& value, Update update) {
    const RowFormat& format = Format(row);
    // Changed flags are merged and not copied. If the current item goes from 3 to 5, bits 1 and 2
    // changed, which makes 6. Another item with 10 keeps 8 of its own and takes 4 from the new
    // value, which gives 12. Forced flags take the other branch and replace the whole number.
    if (format.kind == RowKind::kFlags && update == Update::kChanged) {
        const int flags = std::get<int>(value);
        const int changed = flags ^ *std::get<int*>(CurrentField(row));
        for (const FieldRef field : SelectedFields(row)) {
            int& own = *std::get<int*>(field);
            own = (own & ~changed) | (flags & changed);
        }
    } else if (!format.current_only) {
        for (const FieldRef field : SelectedFields(row)) Assign(field, value);
    }
    // The current item need not be in the multiselection, so it is stored separately. This has to
    // come after the merge above, which compares with its old flags.
    Assign(CurrentField(row), value);

    if (format.kind == RowKind::kTexture) ListTexture(workspace_.level, std::get<std::string>(value));
    workspace_.level.Modified = true;
    // Comes last, since an override may read the values just stored, as the object sheet does with
    // the name.
    RowApplied(row, update);
}

std::string FloorAndCeiling(const TSECTOR& sector) {
    return Fixed(sector.FloorAlt, 2, -5) + " & " + Fixed(sector.CeilingAlt, 2, -5);
}

}  // namespace df::kelvor
