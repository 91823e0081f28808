#pragma once

#include "kelvor/editors/properties/property_sheet.h"

namespace df::kelvor {

// The fields and the logic of the current object. A commit gives each object the colour of its own name.
class ObjectSheet : public ItemSheet<TOB> {
public:
    explicit ObjectSheet(Workspace& workspace);

    std::string Caption() const override;
    Lines Facts() const override;
    bool Commit(Lines texts, Prompter& prompter) override;

    static constexpr int kClassRow = 0;
    static constexpr int kNameRow = 1;
    static constexpr int kSectorRow = 9;
    static constexpr int kColourRow = 10;
    static constexpr int kGeneratorRow = 12;

private:
    TOB* Current() const override;
    std::vector<TOB*> Selected() const override;
    void CheckRow(int row, const Changes& changes) const override;
    void RowApplied(int row, Update update) override;
};

// The text of the colour row for an object of that name.
std::string ObjectColourText(const Settings& settings, std::string_view data_name);

}  // namespace df::kelvor
