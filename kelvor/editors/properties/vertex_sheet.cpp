/*
 * Shows and edits the X and Z of the current vertex, which is found by the numbers CurSC and
 * CurVX. The keys of selected vertices carry their own sector, so a selection can reach beyond the
 * current one. Caption and Facts index the sector list directly and therefore need a current item.
 */
#include "kelvor/editors/properties/vertex_sheet.h"

#include "kelvor/level/queries.h"

namespace df::kelvor {
namespace {

constexpr Row<TVERTEX> kRows[] = {
    {Field<&TVERTEX::X>, {"X", RowKind::kMeasure, "X"}},
    {Field<&TVERTEX::Z>, {"Z", RowKind::kMeasure, "Z"}},
};

// The test is for presence, so wall 0 reads "0" and not "[none]".
std::string WallText(std::optional<int> wall) {
    return wall ? Decimal(*wall) : "[none]";
}

}  // namespace

VertexSheet::VertexSheet(Workspace& workspace) : ItemSheet(workspace, {"Vertex", "Vertices"}, kRows) {}

std::string VertexSheet::Caption() const {
    const EditState& edit = workspace_.edit;
    const int vertices = CountOf(workspace_.level.SectorList[edit.CurSC].Vertices);
    return "VX " + Decimal(edit.CurVX) + " of " + Decimal(vertices) + ", SC " + Decimal(edit.CurSC);
}

Lines VertexSheet::Facts() const {
    const EditState& edit = workspace_.edit;
    const TSECTOR& sector = workspace_.level.SectorList[edit.CurSC];
    return {sector.Name, FloorAndCeiling(sector), WallText(GetWLfromLeftVX(sector, edit.CurVX)),
            WallText(GetWLfromRightVX(sector, edit.CurVX))};
}

TVERTEX* VertexSheet::Current() const {
    return VertexAt(workspace_.level, {workspace_.edit.CurSC, workspace_.edit.CurVX});
}

std::vector<TVERTEX*> VertexSheet::Selected() const {
    return Existing(workspace_.edit.VXMultis, [&](SectorItem key) { return VertexAt(workspace_.level, key); });
}

}  // namespace df::kelvor
