/*
 * Changes the current item and the multiselection: by switching modes, stepping, following links
 * within the level or searching near a point. The selection consists of plain indices in the edit
 * state, and CurWL and CurVX count within the sector CurSC, so any of them may point at nothing
 * after an edit or a change of sector. The commands therefore look items up through checked
 * helpers before using them, and SwitchMode ends by resetting stale numbers. Step and Choose leave
 * the current item as it was when they return false.
 */
#include "kelvor/mapper/selection_commands.h"

#include <algorithm>

#include "kelvor/level/queries.h"
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

// The current wall and vertex may still be those of another sector, and an edit may have shortened any list.
void ForgetStaleItems(const Level& level, EditState& edit) {
    // The sector comes first because the wall and the vertex are looked up in it. With three
    // sectors, a CurSC of 7 becomes 0, and a CurWL of 2 then survives if sector 0 has such a wall.
    if (!HasIndex(level.SectorList, edit.CurSC)) edit.CurSC = 0;
    if (WallAt(level, {edit.CurSC, edit.CurWL}) == nullptr) edit.CurWL = 0;
    if (VertexAt(level, {edit.CurSC, edit.CurVX}) == nullptr) edit.CurVX = 0;
    if (!HasIndex(level.ObjectList, edit.CurOB)) edit.CurOB = 0;
}

// MapMode must still be the mode being left. Coming from objects, nothing is carried over.
void CarryIntoWalls(const Level& level, EditState& edit) {
    if (edit.MapMode == Mode::kSectors) MultiselSectorsToWalls(level, edit);
    const TSECTOR* sector = ItemAt(level.SectorList, edit.CurSC);
    if (edit.MapMode == Mode::kVertices && sector != nullptr) {
        // Takes the wall that starts at the current vertex, or wall 0 if none does. The
        // multiselected vertices are not turned into walls; the earlier wall multiselection stays.
        edit.CurWL = GetWLfromLeftVX(*sector, edit.CurVX).value_or(0);
    }
}

void CarryIntoVertices(const Level& level, EditState& edit) {
    if (edit.MapMode == Mode::kSectors) MultiselSectorsToVertices(level, edit);
    if (edit.MapMode != Mode::kWalls) return;
    MultiselWallsToVertices(level, edit);
    // In a damaged level LeftVx may lie outside the vertex list; ForgetStaleItems, which
    // SwitchMode calls next, then resets it to 0.
    if (const TWALL* wall = WallAt(level, {edit.CurSC, edit.CurWL})) edit.CurVX = wall->LeftVx;
}

// Moves an index by one and wraps it at both ends. With a count of 4, 3 goes forward to 0 and 0
// goes back to 3. A stale 500 also comes back into range: forward it gives 0, backward 3.
bool Step(int& current, int count, int direction) {
    if (count == 0) return false;
    current += direction;
    if (current < 0) current = count - 1;
    if (current >= count) current = direction > 0 ? 0 : count - 1;
    return true;
}

bool StepItem(const Level& level, EditState& edit, int direction) {
    const TSECTOR* sector = ItemAt(level.SectorList, edit.CurSC);
    switch (edit.MapMode) {
        // The wall and the vertex were counted within the sector that is being left, so they start
        // again at 0.
        case Mode::kSectors: edit.CurWL = edit.CurVX = 0; return Step(edit.CurSC, CountOf(level.SectorList), direction);
        case Mode::kWalls: return sector != nullptr && Step(edit.CurWL, CountOf(sector->Walls), direction);
        case Mode::kVertices: return sector != nullptr && Step(edit.CurVX, CountOf(sector->Vertices), direction);
        case Mode::kObjects: break;
    }
    return Step(edit.CurOB, CountOf(level.ObjectList), direction);
}

bool Choose(std::optional<int> found, int& current) {
    current = found.value_or(current);
    return found.has_value();
}

bool Choose(std::optional<SectorItem> found, int& sector, int& item) {
    if (!found) return false;
    sector = found->sector;
    // A result with a negative item still chooses its sector: {2, -1} gives sector 2 and item 0.
    item = std::max(found->item, 0);
    return true;
}

}  // namespace

bool SwitchMode(Workspace& workspace, Mode mode) {
    auto& [level, edit, settings] = workspace;
    if (edit.MapMode == mode) return false;
    switch (mode) {
        case Mode::kSectors: edit.CurWL = edit.CurVX = 0; break;
        case Mode::kWalls: CarryIntoWalls(level, edit); break;
        case Mode::kVertices: CarryIntoVertices(level, edit); break;
        case Mode::kObjects:
            // Sectors are the only mode whose multiselection is carried over to objects.
            if (edit.MapMode == Mode::kSectors) MultiselSectorsToObjects(level, edit);
            break;
    }
    // Stored after the carrying, which reads the old mode, and before the clean-up, which checks
    // whatever was carried.
    edit.MapMode = mode;
    ForgetStaleItems(level, edit);
    return true;
}

bool NextItem(Workspace& workspace) {
    return StepItem(workspace.level, workspace.edit, 1);
}

bool PreviousItem(Workspace& workspace) {
    return StepItem(workspace.level, workspace.edit, -1);
}

bool GoToSector(Workspace& workspace, std::string_view name) {
    EditState& edit = workspace.edit;
    // An empty name is refused before the search, so that it cannot land on a sector without a
    // name.
    if (name.empty() || !Choose(FindSectorByName(workspace.level, name), edit.CurSC)) return false;
    edit.CurWL = edit.CurVX = 0;
    return true;
}

bool GoToMirrorWall(Workspace& workspace) {
    auto& [level, edit, settings] = workspace;
    const TWALL* wall = WallAt(level, {edit.CurSC, edit.CurWL});
    // The target is tested as a pair, so a wall without an adjoin, or with a Mirror beyond the
    // other sector's walls, leaves the selection as it is.
    if (wall == nullptr || WallAt(level, {wall->Adjoin, wall->Mirror}) == nullptr) return false;
    // `wall` points into the level and not into the selection, so changing CurSC does not affect
    // the Mirror read next.
    edit.CurSC = wall->Adjoin;
    edit.CurWL = wall->Mirror;
    return true;
}

// Searches from the vertex's own place with the vertex itself left out, so a twin at distance 0 is
// the nearest.
bool GoToCoincidentVertex(Workspace& workspace) {
    const TVERTEX* vertex = VertexAt(workspace.level, {workspace.edit.CurSC, workspace.edit.CurVX});
    return vertex != nullptr && SelectNearestOtherVertex(workspace, {vertex->X, vertex->Z});
}

bool SelectPlayerStart(Workspace& workspace) {
    const auto gives_an_eye = [](const std::string& line) { return ContainsNoCase(line, "EYE:"); };
    // Runs from the end, so the last object with such a line wins when there are several.
    for (int object = CountOf(workspace.level.ObjectList) - 1; object >= 0; --object) {
        if (std::ranges::none_of(workspace.level.ObjectList[object].Seq, gives_an_eye)) continue;
        workspace.edit.CurOB = object;
        return true;
    }
    return false;
}

bool SelectNearest(Workspace& workspace, MapPoint point) {
    auto& [level, edit, settings] = workspace;
    const int layer = edit.CurrentLayer;
    switch (edit.MapMode) {
        case Mode::kSectors: return Choose(GetNearestSC(level, layer, point.x, point.z), edit.CurSC);
        case Mode::kWalls: return Choose(GetNearestWL(level, layer, point.x, point.z), edit.CurSC, edit.CurWL);
        case Mode::kVertices: return Choose(GetNearestVX(level, layer, point.x, point.z), edit.CurSC, edit.CurVX);
        case Mode::kObjects: break;
    }
    return Choose(GetNearestOB(level, layer, edit.DiffFilter, point.x, point.z), edit.CurOB);
}

bool SelectNearestOtherVertex(Workspace& workspace, MapPoint point) {
    auto& [level, edit, settings] = workspace;
    // Copied before the search, because Choose overwrites both numbers. The vertex found may
    // belong to another sector.
    const SectorItem current{edit.CurSC, edit.CurVX};
    return Choose(GetNearestOtherVX(level, edit.CurrentLayer, point.x, point.z, current), edit.CurSC, edit.CurVX);
}

// The index is tested in each mode, or a stale number such as a CurSC of 500 would enter the
// multiselection and reach the code that works through it.
bool MultiselectCurrent(Workspace& workspace) {
    auto& [level, edit, settings] = workspace;
    switch (edit.MapMode) {
        case Mode::kSectors:
            if (!HasIndex(level.SectorList, edit.CurSC)) return false;
            MultiselectSector(edit, edit.CurSC);
            break;
        case Mode::kWalls:
            if (WallAt(level, {edit.CurSC, edit.CurWL}) == nullptr) return false;
            MultiselectWall(edit, {edit.CurSC, edit.CurWL});
            break;
        case Mode::kVertices:
            if (VertexAt(level, {edit.CurSC, edit.CurVX}) == nullptr) return false;
            MultiselectVertex(edit, {edit.CurSC, edit.CurVX});
            break;
        case Mode::kObjects:
            if (!HasIndex(level.ObjectList, edit.CurOB)) return false;
            MultiselectObject(edit, edit.CurOB);
            break;
    }
    return true;
}

}  // namespace df::kelvor
