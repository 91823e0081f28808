#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/base/prompter.h"
#include "kelvor/editors/properties/row.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

struct ItemKind {
    std::string_view singular;
    std::string_view plural;
};

// A property editor without its window: the texts that show the current item of one kind, and the way from typed
// texts into that item and its multiselection. A refused text is an Error, and then nothing has changed.
class PropertySheet {
public:
    virtual ~PropertySheet() = default;

    const ItemKind& Kind() const { return kind_; }
    virtual int RowCount() const = 0;
    virtual const RowFormat& Format(int row) const = 0;
    std::string_view Label(int row) const;

    // A level may have no object, and a sector no wall.
    virtual bool HasCurrent() const = 0;
    virtual bool HasMultiselection() const = 0;

    // These need a current item. The facts are the values of the information panel.
    Lines Texts() const;
    virtual std::string Caption() const = 0;
    virtual Lines Facts() const = 0;
    virtual std::span<const TInfClass> InfClasses() const { return {}; }

    // Writes the rows whose value was changed; of a flag word the multiselection gets only the changed bits.
    // False when there is no current item or the user declines.
    virtual bool Commit(Lines texts, Prompter& prompter);

    // Writes the row's whole value everywhere, changed or not.
    bool ForceField(int row, std::string_view text, Prompter& prompter);

    // The value of a text that is to be written.
    FieldValue ValidateRow(int row, std::string_view text) const;

protected:
    // For each row the value to write, if there is one.
    using Changes = std::vector<std::optional<FieldValue>>;
    enum class Update { kChanged, kForced };

    PropertySheet(Workspace& workspace, ItemKind kind) : workspace_(workspace), kind_(kind) {}

    virtual FieldRef CurrentField(int row) const = 0;
    virtual std::vector<FieldRef> SelectedFields(int row) const = 0;

    // The tests that need the level or an earlier row.
    virtual void CheckRow(int /*row*/, const Changes& /*changes*/) const {}
    // What follows from a row that was just written.
    virtual void RowApplied(int /*row*/, Update /*update*/) {}

    [[noreturn]] void Refuse(const std::string& message) const;

    Workspace& workspace_;

private:
    FieldValue ReadRow(int row, std::string_view text) const;
    void RequireAccepted(int row, const FieldValue& value) const;
    bool Apply(const Changes& changes, Update update, Prompter& prompter);
    void ApplyRow(int row, const FieldValue& value, Update update);

    ItemKind kind_;
};

// A sheet whose rows are a table of the item's members.
template <typename Item>
class ItemSheet : public PropertySheet {
public:
    int RowCount() const override { return CountOf(rows_); }
    const RowFormat& Format(int row) const override { return rows_[row].format; }
    bool HasCurrent() const override { return Current() != nullptr; }
    bool HasMultiselection() const override { return !Selected().empty(); }

protected:
    ItemSheet(Workspace& workspace, ItemKind kind, std::span<const Row<Item>> rows)
        : PropertySheet(workspace, kind), rows_(rows) {}

    virtual Item* Current() const = 0;
    virtual std::vector<Item*> Selected() const = 0;

    std::vector<Item*> CurrentAndSelected() const {
        std::vector<Item*> items = Selected();
        items.push_back(Current());
        return items;
    }

    // A key may have outlived its item.
    template <typename Keys, typename Find>
    static std::vector<Item*> Existing(const Keys& keys, Find find) {
        std::vector<Item*> items;
        for (const auto& key : keys) {
            if (Item* item = find(key)) items.push_back(item);
        }
        return items;
    }

private:
    FieldRef CurrentField(int row) const override { return rows_[row].field(*Current()); }

    std::vector<FieldRef> SelectedFields(int row) const override {
        std::vector<FieldRef> fields;
        for (Item* item : Selected()) fields.push_back(rows_[row].field(*item));
        return fields;
    }

    std::span<const Row<Item>> rows_;
};

// "0.00 & 16.00"
std::string FloorAndCeiling(const TSECTOR& sector);

}  // namespace df::kelvor
