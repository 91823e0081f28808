#pragma once

#include "kelvor/editors/properties/property_sheet.h"

namespace df::kelvor {

// The fields of the current wall. Its links are written as typed, and the wall on the other side is left alone.
class WallSheet : public ItemSheet<TWALL> {
public:
    explicit WallSheet(Workspace& workspace);

    std::string Caption() const override;
    Lines Facts() const override;
    std::span<const TInfClass> InfClasses() const override { return Current()->InfClasses; }

private:
    TWALL* Current() const override;
    std::vector<TWALL*> Selected() const override;
    void CheckRow(int row, const Changes& changes) const override;
};

}  // namespace df::kelvor
