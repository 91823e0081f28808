#pragma once

#include "skarn/panes/ui/textured_pane.h"

namespace df::skarn {

// Edits the first selected sector, and gives the others its light and its textures.
class CSectorPane : public TexturedPane {
public:
    CSectorPane(CSkarnDoc& document, QWidget* parent);

private:
    std::optional<QString> LoadDraft() override;
    void StoreDraft() override;
    PickSlot PreviewedSlot() const override;
    void SetPreviewedSlot(PickSlot slot) override;

    CDataSector draft_;
};

}  // namespace df::skarn
