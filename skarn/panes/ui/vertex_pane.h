#pragma once

#include "skarn/panes/ui/properties_pane.h"

namespace df::skarn {

// Moves a single selected vertex, without others that lie on the same point.
class CVertexPane : public PropertiesPane {
public:
    CVertexPane(CSkarnDoc& document, QWidget* parent);

private:
    CDataVertex* SelectedVertex() const;
    std::optional<QString> LoadDraft() override;
    void StoreDraft() override { *SelectedVertex() = draft_; }

    CDataVertex draft_;
};

}  // namespace df::skarn
