#pragma once

#include "kelvor/editors/properties/property_sheet.h"

namespace df::kelvor {

// The fields of the current sector. Its INF classes and marks are kept in step with its first flag word.
class SectorSheet : public ItemSheet<TSECTOR> {
public:
    explicit SectorSheet(Workspace& workspace);

    std::string Caption() const override;
    Lines Facts() const override;
    std::span<const TInfClass> InfClasses() const override { return Current()->InfClasses; }

private:
    TSECTOR* Current() const override;
    std::vector<TSECTOR*> Selected() const override;
    void CheckRow(int row, const Changes& changes) const override;
    void RowApplied(int row, Update update) override;
};

}  // namespace df::kelvor
