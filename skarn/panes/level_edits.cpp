/*
 * Carries edited sectors and walls into the level, and a sector's new name on into the INF. Each
 * store function replaces the first selected item, then runs over the whole selection, where the
 * first item merely receives the same values again.
 */
#include "skarn/panes/level_edits.h"

#include <algorithm>

#include "common/base/numbers.h"
#include "common/base/text.h"

namespace df::skarn {

bool IsStorableName(std::string_view name) {
    // Taken as unsigned because Latin-1 letters above 127 would be negative in a signed char and
    // count as <= ' '.
    const auto ends_word = [](unsigned char c) { return c <= ' ' || c == ':'; };
    return std::ranges::none_of(name, ends_word) && !name.starts_with('#') && !Contains(name, "/*");
}

void StoreSelectedSectors(Document& document, const CDataSector& edited) {
    CDataSector& first = *document.GetSelectedSector();
    // Copied before the assignment below overwrites it, since RenameSector needs the old name.
    const std::string old_name = first.m_strName;
    first = edited;
    for (const CSelItem& item : document.GetSelection()) {
        CDataSector* sector = ItemAt(document.Level().m_pSectors, item.m_nSector);
        if (sector == nullptr) continue;
        sector->m_nAmbient = edited.m_nAmbient;
        sector->m_floor = edited.m_floor;
        sector->m_ceiling = edited.m_ceiling;
    }
    // A name gained or lost is no rename: going from "door" to an empty name leaves the INF as it
    // is.
    if (!old_name.empty() && !edited.m_strName.empty() && edited.m_strName != old_name) {
        document.ChangeInf([&](CInfFile& inf) { inf.RenameSector(old_name, edited.m_strName); });
    }
}

void StoreSelectedWalls(Document& document, const CDataWall& edited) {
    *document.GetSelectedWall() = edited;
    for (const CSelItem& item : document.GetSelection()) {
        CDataSector* sector = ItemAt(document.Level().m_pSectors, item.m_nSector);
        CDataWall* wall = sector != nullptr ? ItemAt(sector->m_pWalls, item.m_nWall) : nullptr;
        if (wall == nullptr) continue;
        wall->m_nFlags1 = edited.m_nFlags1;
        wall->m_nFlags2 = edited.m_nFlags2;
        wall->m_nFlags3 = edited.m_nFlags3;
        wall->m_nLight = edited.m_nLight;
        wall->m_mid = edited.m_mid;
        wall->m_top = edited.m_top;
        wall->m_bottom = edited.m_bottom;
        wall->m_sign = edited.m_sign;
    }
}

}  // namespace df::skarn
