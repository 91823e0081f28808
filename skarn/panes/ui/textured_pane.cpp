/*
 * Ties texture name fields to the picker and the preview. A name goes from the picker into its
 * field, and from there into the preview at once, but it becomes a texture index only in
 * ResolveTextures, when the draft is stored. The map from slot to field and texture links these
 * steps.
 */
#include "skarn/panes/ui/textured_pane.h"

#include <QLineEdit>

#include "skarn/preview/ui/preview_widget.h"

namespace df::skarn {

void TexturedPane::AddTexture(const Place& place, PickSlot slot, CDataTexture& texture, int longest) {
    const auto text = [this, &texture] { return ToLower(m_pDoc.Level().GetTextureName(texture.m_nTexture)); };
    // Only checks the name and drops the result, since turning it into an index could add to the
    // level's table while another field may still refuse the apply.
    const auto check = [longest](QLineEdit* field) { ReadName(field, longest); };
    QLineEdit* edit = AddField(place, text, check, [this, slot] {
        Pick(RequestFor(slot));
        PreviewTexture(slot);
    });
    OnFocus(edit, [this, slot] { PreviewTexture(slot); });
    // Keeps a pointer to the caller's texture, which must therefore live as long as the pane uses
    // its fields.
    textures_[slot] = {edit, &texture};
}

void TexturedPane::OnInitDialog() {
    PropertiesPane::OnInitDialog(new PreviewWidget(m_pDoc.m_pProject, m_pDoc.App(), this));
}

void TexturedPane::OnRefreshed() {
    if (!HasItem()) return;
    PreviewTexture(PreviewedSlot());
    const CSelectTextureDlg* picker = CSelectTextureDlg::Of(m_pDoc);
    // The open picker may serve a slot that this pane does not have; it is then left alone.
    if (picker != nullptr && textures_.contains(picker->Slot())) Pick(RequestFor(picker->Slot()));
}

void TexturedPane::OnPicked(const PickRequest& answer) {
    Enter(textures_.at(answer.slot).edit, answer.name);
    PreviewTexture(answer.slot);
}

void TexturedPane::ResolveTextures() {
    for (const auto& [slot, field] : textures_) {
        // An untouched field keeps its stored index, with no lookup by name.
        if (!field.edit->isModified()) continue;
        // Fields show names in lower case, while the table is searched in upper case.
        field.texture->m_nTexture = m_pDoc.Level().FindOrAddTexture(ToUpper(NameIn(field.edit)));
    }
}

PickRequest TexturedPane::RequestFor(PickSlot slot) const {
    return {slot, kTextureExt, NameIn(textures_.at(slot).edit)};
}

void TexturedPane::PreviewTexture(PickSlot slot) {
    const std::string name = NameIn(textures_.at(slot).edit);
    // An empty name leaves both the remembered slot and the picture as they were.
    if (name.empty()) return;
    SetPreviewedSlot(slot);
    m_pPreview->Load(kTextureExt, name);
}

}  // namespace df::skarn
