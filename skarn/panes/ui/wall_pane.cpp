/*
 * Edits a wall through a draft: its flags, light, four textures and its links to other sectors.
 * The fields read themselves into the draft, and ReadRest then checks the links against the level,
 * because their limits depend on its current sectors and walls. StoreDraft resolves the texture
 * names and passes the draft on to the selected walls. The previewed texture is remembered as a
 * position in kWallSlots.
 */
#include "skarn/panes/ui/wall_pane.h"

#include <QLineEdit>

#include <algorithm>

#include "common/base/numbers.h"
#include "skarn/document/ui/fields.h"
#include "skarn/panes/level_edits.h"
#include "skarn/panes/ui/flag_dialogs.h"

namespace df::skarn {
namespace {

// The order matters, as s_nWallPreviewTexture holds an index into this table: 0 for the middle
// texture, 3 for the sign.
constexpr PickSlot kWallSlots[] = {PickSlot::kMidTexture, PickSlot::kTopTexture, PickSlot::kBotTexture,
                                   PickSlot::kSignTexture};

}  // namespace

CWallPane::CWallPane(CSkarnDoc& document, QWidget* parent) : TexturedPane(document, "Wall", parent) {
    // The empty braces give a default IntRange, which allows any int.
    AddFlagWord<CWallFlagDlg>({0, "m_nFlags1", "Flag 1:"}, draft_.m_nFlags1, {});
    AddInt({1, "m_nFlags2", "Flag 2:"}, draft_.m_nFlags2);
    AddFlagWord<CWallFlag3Dlg>({2, "m_nFlags3", "Flag 3:"}, draft_.m_nFlags3, {});
    AddInt({3, "m_nLight", "Light:"}, draft_.m_nLight);

    AddTexture({7, "m_strMidTexture", "Mid Txt:"}, PickSlot::kMidTexture, draft_.m_mid);
    AddReal({4, "m_dMidOffsetX", "Mid Xoff:"}, draft_.m_mid.m_dOffsetX);
    AddReal({5, "m_dMidOffsetY", "Mid Yoff:"}, draft_.m_mid.m_dOffsetY);
    AddInt({6, "m_nMidTextureFlags", "Mid Unk:"}, draft_.m_mid.m_nFlags);

    AddTexture({11, "m_strTopTexture", "Top Txt:"}, PickSlot::kTopTexture, draft_.m_top);
    AddInt({10, "m_nTopTextureFlags", "Top Unk:"}, draft_.m_top.m_nFlags);
    AddReal({8, "m_dTopOffsetX", "Top Xoff:"}, draft_.m_top.m_dOffsetX);
    AddReal({9, "m_dTopOffsetY", "Top Yoff:"}, draft_.m_top.m_dOffsetY);

    AddTexture({18, "m_strSignTexture", "Sgn Txt:"}, PickSlot::kSignTexture, draft_.m_sign);
    AddReal({16, "m_dSignOffsetX", "Sgn Xoff:"}, draft_.m_sign.m_dOffsetX);
    AddReal({17, "m_dSignOffsetY", "Sgn Yoff:"}, draft_.m_sign.m_dOffsetY);

    AddTexture({15, "m_strBottomTexture", "Bot Txt:"}, PickSlot::kBotTexture, draft_.m_bottom);
    AddInt({14, "m_nBottomTextureFlags", "Bot Unk:"}, draft_.m_bottom.m_nFlags);
    AddReal({12, "m_dBottomOffsetX", "Bot Xoff:"}, draft_.m_bottom.m_dOffsetX);
    AddReal({13, "m_dBottomOffsetY", "Bot Yoff:"}, draft_.m_bottom.m_dOffsetY);

    // These three fields are kept so that ReadRest can ask whether the user changed them.
    adjoin_ = AddInt({19, "m_nAdjoin", "Adjoin:"}, draft_.m_nAdjoin);
    mirror_ = AddInt({20, "m_nMirror", "Mirror:"}, draft_.m_nMirror);
    walk_ = AddInt({21, "m_nWalk", "Walk:"}, draft_.m_nWalk);
    OnInitDialog();
}

std::optional<QString> CWallPane::LoadDraft() {
    const CDataWall* wall = m_pDoc.GetSelectedWall();
    if (wall == nullptr) return std::nullopt;
    draft_ = *wall;
    const CSelItem& item = m_pDoc.GetSelection().front();
    return QString("Wall %1, Sector %2").arg(item.m_nWall).arg(item.m_nSector);
}

// A typed link must lead somewhere. A mirror counts the walls of the adjoined sector, so a new sector is a new mirror.
void CWallPane::ReadRest() {
    const std::vector<CDataSector>& sectors = m_pDoc.Level().m_pSectors;
    // Looks up the sector by the draft's adjoin, so that field must have been read into the draft
    // before.
    const CDataSector* adjoined = ItemAt(sectors, draft_.m_nAdjoin);
    // In a level of 12 sectors this allows -1 to 11, where -1 leads to no sector.
    if (adjoin_->isModified()) ReadInt(adjoin_, -1, CountOf(sectors) - 1);
    // A changed adjoin has even an untouched mirror checked: if the new sector has 4 walls, an old
    // mirror of 6 lies outside -1 to 3. Without an adjoined sector, a typed mirror can only be -1,
    // and an untouched one is not checked.
    if (mirror_->isModified() || (adjoin_->isModified() && adjoined != nullptr)) {
        ReadInt(mirror_, -1, adjoined != nullptr ? CountOf(adjoined->m_pWalls) - 1 : -1);
    }
    if (walk_->isModified()) ReadInt(walk_, -1, CountOf(sectors) - 1);
}

void CWallPane::StoreDraft() {
    // Comes first, so that the walls receive the indices of the typed names rather than the old
    // ones.
    ResolveTextures();
    StoreSelectedWalls(m_pDoc, draft_);
}

PickSlot CWallPane::PreviewedSlot() const {
    return kWallSlots[m_pDoc.App().s_nWallPreviewTexture];
}

void CWallPane::SetPreviewedSlot(PickSlot slot) {
    // The distance from the start of the table is the index. PreviewTexture has already looked the
    // slot up in textures_, so only slots that the constructor added come here.
    m_pDoc.App().s_nWallPreviewTexture = static_cast<int>(std::ranges::find(kWallSlots, slot) - kWallSlots);
}

}  // namespace df::skarn
