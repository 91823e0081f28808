#pragma once

#include <map>

#include "skarn/panes/ui/properties_pane.h"
#include "skarn/resources/ui/select_texture_dlg.h"

namespace df::skarn {

// A pane with texture names: each has a button for the picker, and one of them is previewed.
class TexturedPane : public PropertiesPane {
protected:
    using PropertiesPane::PropertiesPane;

    // Kept for the whole program, so that a new pane goes on with the same texture.
    virtual PickSlot PreviewedSlot() const = 0;
    virtual void SetPreviewedSlot(PickSlot slot) = 0;

    void AddTexture(const Place& place, PickSlot slot, CDataTexture& texture, int longest = kAnyLength);
    // The last step of a constructor.
    void OnInitDialog();

    void OnRefreshed() override;
    void OnPicked(const PickRequest& answer) override;
    // Gives the draft the indices of the typed names. This adds to the level's table, so it waits for StoreDraft.
    void ResolveTextures();

private:
    struct TextureField {
        QLineEdit* edit;
        CDataTexture* texture;
    };

    PickRequest RequestFor(PickSlot slot) const;
    void PreviewTexture(PickSlot slot);

    std::map<PickSlot, TextureField> textures_;
};

}  // namespace df::skarn
