/*
 * Carries changes of a document to each place that holds a copy: logic edits go to the INF model
 * and to the copy in an open INF editor, and the parallax goes to the level as well. The selection
 * is borrowed from the view through a pointer that may be null.
 */
#include "skarn/document/document.h"

#include <utility>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

// The perspective shows sectors and walls alike.
bool SurvivesModeChange(const CSelItem& item, EditMode from, EditMode to) {
    const auto has_own_kind = [](EditMode mode) { return mode == EditMode::kVertex || mode == EditMode::kObject; };
    if (from == to) return true;
    if (has_own_kind(from) || has_own_kind(to)) return false;
    // A wall number of 0 or more marks a wall. With wall 3 selected, a change from wall to
    // perspective mode keeps the selection, as does the way back.
    return to == EditMode::kPerspective || (to == EditMode::kWall) == (item.m_nWall >= 0);
}

}  // namespace

void Document::SetModifiedFlag(bool modified) {
    if (std::exchange(modified_, modified) != modified) OnModifiedChanged();
}

void Document::ChangeInf(const std::function<void(CInfFile&)>& change) {
    change(m_pProject.m_pInf);
    if (m_pWorkInf != nullptr) change(*m_pWorkInf);
    OnInfChanged();
}

void Document::SetParallax(double h, double v) {
    Level().m_dParallaxH = h;
    Level().m_dParallaxV = v;
    ChangeInf([&](CInfFile& inf) {
        inf.m_dParallaxH = h;
        inf.m_dParallaxV = v;
    });
}

const Selection& Document::GetSelection() const {
    static const Selection kNothing;
    return m_pSelection != nullptr ? *m_pSelection : kNothing;
}

CDataSector* Document::GetSelectedSector() {
    return GetSelection().empty() ? nullptr : ItemAt(Level().m_pSectors, GetSelection().front().m_nSector);
}

CDataWall* Document::GetSelectedWall() {
    CDataSector* sector = GetSelectedSector();
    return sector != nullptr ? ItemAt(sector->m_pWalls, GetSelection().front().m_nWall) : nullptr;
}

void Document::SetEditMode(EditMode mode) {
    // A selection that is not empty proves the pointer is set. The old mode is needed here, so it
    // is overwritten afterwards.
    if (!GetSelection().empty() && !SurvivesModeChange(m_pSelection->front(), m_nEditMode, mode)) m_pSelection->clear();
    m_nEditMode = mode;
}

}  // namespace df::skarn
