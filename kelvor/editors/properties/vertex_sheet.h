#pragma once

#include "kelvor/editors/properties/property_sheet.h"

namespace df::kelvor {

// The coordinates of the current vertex.
class VertexSheet : public ItemSheet<TVERTEX> {
public:
    explicit VertexSheet(Workspace& workspace);

    std::string Caption() const override;
    Lines Facts() const override;

private:
    TVERTEX* Current() const override;
    std::vector<TVERTEX*> Selected() const override;
};

}  // namespace df::kelvor
