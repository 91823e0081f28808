/*
 * Edits a sector through one draft. The constructor binds each field to a member of the draft,
 * LoadDraft overwrites the whole draft with the selected sector, and StoreDraft hands it on to the
 * selected sectors. Since the fields hold on to the draft's members, the draft is assigned to but
 * stays the same object. Which of the two textures is previewed is kept in the application's
 * state, not here.
 */
#include "skarn/panes/ui/sector_pane.h"

#include "skarn/panes/level_edits.h"
#include "skarn/panes/ui/flag_dialogs.h"

namespace df::skarn {

CSectorPane::CSectorPane(CSkarnDoc& document, QWidget* parent) : TexturedPane(document, "Sector", parent) {
    constexpr IntRange kAmbientRange = {0, 32};
    constexpr IntRange kLayerRange = {-10, 10};
    constexpr IntRange kFlagRange = {0, 1 << 20};
    constexpr int kLongestTexture = 13;

    const auto read_name = [this](QLineEdit* field) { draft_.m_strName = ReadName(field); };
    AddField(
        {0, "m_strName", "Name:"}, [this] { return draft_.m_strName; }, read_name);
    // The first number is only the row on the form. Fields are read in the order of these calls,
    // so this one, in row 2, is read before the layer in row 1.
    AddInt({2, "m_nAmbient", "Ambiance:"}, draft_.m_nAmbient, kAmbientRange);
    // Heights change sign between draft and field: a stored -8 is shown as 8.
    AddReal({3, "m_dAltitude", "Altitude:"}, draft_.m_dSecondAltitude, Sign::kOpposite);
    AddInt({1, "m_nLayer", "Layer:"}, draft_.m_nLayer, kLayerRange);
    AddFlagWord<CSectorFlagDlg>({4, "m_nFlags1", "Flag 1:"}, draft_.m_nFlags1, kFlagRange);
    AddInt({5, "m_nFlags2", "Flag 2:"}, draft_.m_nFlags2, kFlagRange);
    AddInt({6, "m_nFlags3", "Flag 3:"}, draft_.m_nFlags3, kFlagRange);
    AddTexture({11, "m_strFloorTexture", "Floor Txt:"}, PickSlot::kFloorTexture, draft_.m_floor, kLongestTexture);
    AddTexture({16, "m_strCeilingTexture", "Ceil Txt:"}, PickSlot::kCeilingTexture, draft_.m_ceiling, kLongestTexture);

    AddReal({14, "m_dCeilingAltitude", "Ceil Alt:"}, draft_.m_dCeilingAltitude, Sign::kOpposite);
    AddInt({15, "m_nCeilingTextureFlags", "Ceil Unk:"}, draft_.m_ceiling.m_nFlags);
    AddReal({12, "m_dCeilingOffsetX", "Ceil Xoff:"}, draft_.m_ceiling.m_dOffsetX);
    // The field labelled Z edits the second offset of the texture, m_dOffsetY; the same holds for
    // the floor.
    AddReal({13, "m_dCeilingOffsetZ", "Ceil Zoff:"}, draft_.m_ceiling.m_dOffsetY);

    AddReal({9, "m_dFloorAltitude", "Floor Alt:"}, draft_.m_dFloorAltitude, Sign::kOpposite);
    AddInt({10, "m_nFloorTextureFlags", "Floor Unk:"}, draft_.m_floor.m_nFlags);
    AddReal({7, "m_dFloorOffsetX", "Floor Xoff:"}, draft_.m_floor.m_dOffsetX);
    AddReal({8, "m_dFloorOffsetZ", "Floor Zoff:"}, draft_.m_floor.m_dOffsetY);
    OnInitDialog();
}

std::optional<QString> CSectorPane::LoadDraft() {
    const CDataSector* sector = m_pDoc.GetSelectedSector();
    if (sector == nullptr) return std::nullopt;
    draft_ = *sector;
    return QString("Sector %1").arg(m_pDoc.GetSelection().front().m_nSector);
}

void CSectorPane::StoreDraft() {
    // Has to come before the store. Typed texture names reach the draft only here, and without
    // this step the sectors would get the old texture indices.
    ResolveTextures();
    StoreSelectedSectors(m_pDoc, draft_);
}

PickSlot CSectorPane::PreviewedSlot() const {
    return m_pDoc.App().s_bPreviewFloor ? PickSlot::kFloorTexture : PickSlot::kCeilingTexture;
}

void CSectorPane::SetPreviewedSlot(PickSlot slot) {
    // A flag is enough for two slots: anything but the floor counts as the ceiling.
    m_pDoc.App().s_bPreviewFloor = slot == PickSlot::kFloorTexture;
}

}  // namespace df::skarn
