#pragma once

#include "skarn/panes/ui/textured_pane.h"

namespace df::skarn {

// Edits the first selected wall, and gives the others all of it but its links.
class CWallPane : public TexturedPane {
public:
    CWallPane(CSkarnDoc& document, QWidget* parent);

private:
    std::optional<QString> LoadDraft() override;
    void ReadRest() override;
    void StoreDraft() override;
    PickSlot PreviewedSlot() const override;
    void SetPreviewedSlot(PickSlot slot) override;

    CDataWall draft_;
    QLineEdit* adjoin_ = nullptr;
    QLineEdit* mirror_ = nullptr;
    QLineEdit* walk_ = nullptr;
};

}  // namespace df::skarn
