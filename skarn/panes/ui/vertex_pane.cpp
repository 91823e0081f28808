/*
 * Edits the two coordinates of one vertex through a draft. Loading and storing both find the
 * vertex anew from the selection, so no pointer into the level is kept between them.
 */
#include "skarn/panes/ui/vertex_pane.h"

#include "common/base/numbers.h"

namespace df::skarn {

CVertexPane::CVertexPane(CSkarnDoc& document, QWidget* parent) : PropertiesPane(document, "Vertex", parent) {
    AddReal({0, "m_dX", "Xoffset:"}, draft_.m_dX);
    AddReal({1, "m_dZ", "ZOffset:"}, draft_.m_dZ);
    OnInitDialog(nullptr);
}

CDataVertex* CVertexPane::SelectedVertex() const {
    const Selection& selection = m_pDoc.GetSelection();
    // With several items selected there is no vertex to edit, and the pane goes idle.
    CDataSector* sector = selection.size() == 1 ? m_pDoc.GetSelectedSector() : nullptr;
    return sector != nullptr ? ItemAt(sector->m_pVertices, selection.front().m_nVertex) : nullptr;
}

std::optional<QString> CVertexPane::LoadDraft() {
    const CDataVertex* vertex = SelectedVertex();
    if (vertex == nullptr) return std::nullopt;
    draft_ = *vertex;
    // The front item exists, as SelectedVertex gives a vertex only for a selection of exactly one.
    const CSelItem& item = m_pDoc.GetSelection().front();
    return QString("Vertex %1, Sector %2").arg(item.m_nVertex).arg(item.m_nSector);
}

}  // namespace df::skarn
