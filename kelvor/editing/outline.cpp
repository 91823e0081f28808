/*
 * Carries out the outline commands: extruding, splitting and deleting walls, and closing an open
 * chain. The public functions check the item and ask first, then hand the change to the helpers
 * above them. Splitting and deleting undo adjoins while the old numbers still hold, change a list,
 * and pass the resulting renumbering on at once so that links and multiselections keep up. Vertex
 * commands are turned into commands on the wall that begins or ends there.
 */
#include "kelvor/editing/outline.h"

#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/cycles.h"
#include "kelvor/editing/new_items.h"
#include "kelvor/editing/renumbering.h"
#include "kelvor/editing/whole_items.h"
#include "kelvor/level/measures.h"
#include "kelvor/level/queries.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kExtrudeCaption = "KELVOR Mapper - Extrude Wall";
constexpr std::string_view kSplitCaption = "KELVOR Mapper - Split Wall";
constexpr std::string_view kDeleteCaption = "KELVOR Mapper - Delete Wall";
constexpr std::string_view kCloseCaption = "KELVOR Mapper - Close Sector";

constexpr int kPrimaryCycle = 1;
constexpr int kFewestWalls = 3;
// A share of the wall's length, not a distance on the map.
constexpr double kExtrusionDepth = 0.25;

// Next by number, not along the outline. After a halving this is the second half.
SectorItem NextWall(SectorItem wall) {
    return {wall.sector, wall.item + 1};
}

// The old record becomes the second half, so the INF classes stay with that one.
void HalveWall(Level& level, EditState& edit, SectorItem key) {
    TSECTOR& sector = level.SectorList[key.sector];
    TWALL& second = sector.Walls[key.item];
    // Read without a check, so callers must have made sure that both vertices of the wall exist.
    const WallLine line = *LineOf(sector, second);
    // The new vertex goes right behind the left one. Wall 2-3 becomes 2-3 and 3-4, the old vertex
    // 3 now being 4; a closing wall 5-0 becomes 5-6 and 6-0.
    const int middle = second.LeftVx + 1;

    TWALL first = CopyOfWall(second, second.LeftVx, middle);
    first.SignTx = {};
    first.Cycle = second.Cycle;
    const double half = WallLength(level, key) / 2;
    // The second half begins half a wall further on, so its textures are shifted by that much to
    // run on unbroken: 4 for a wall 8 long. The first half was copied before this and keeps the
    // old offsets.
    for (TTEXTURE* texture : {&second.MidTx, &second.TopTx, &second.BotTx}) texture->OffsX += half;

    const TVERTEX vertex{.X = (line.x1 + line.x2) / 2, .Z = (line.z1 + line.z2) / 2};
    FollowVertices(level, edit, key.sector, InsertItem(sector.Vertices, middle, vertex));
    // This has to come before the wall is inserted, because the insertion may move the list and
    // leave the reference dangling.
    second.LeftVx = middle;
    FollowWalls(level, edit, key.sector, InsertItem(sector.Walls, key.item, std::move(first)));

    // A current wall that was the one halved keeps its number and so becomes the first half, while
    // the multiselection follows the old record to the second.
    if (edit.CurSC == key.sector) {
        if (edit.CurWL > key.item) ++edit.CurWL;
        if (edit.CurVX >= middle) ++edit.CurVX;
    }
    level.Modified = true;
}

void HalvePair(Level& level, EditState& edit, SectorItem a, SectorItem b) {
    // In one sector, halving a wall moves those after it.
    if (b < a) std::swap(a, b);
    HalveWall(level, edit, a);
    // The first halving pushed this wall up by one. The second one happens behind both halves of
    // the first wall, so their numbers still hold.
    if (b.sector == a.sector) ++b.item;
    HalveWall(level, edit, b);
    // Adjoined walls run in opposite directions, so each first half faces the other's second half.
    // Walls 1 and 4 of one sector become 1, 2 and 5, 6, and are paired as 1 with 6 and 2 with 5.
    PairWalls(level, a, NextWall(b));
    PairWalls(level, NextWall(a), b);
}

// Their right vertices go with them, unless a wall that stays has a use for one.
void RemoveWalls(Workspace& workspace, int number, const OrderedSet<int>& walls, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    TSECTOR& sector = level.SectorList[number];
    OrderedSet<int> vertices;
    for (const int wall : walls) {
        // Adjoins are undone and vertices collected while the numbers are still the old ones.
        UnAdjoin(level, {number, wall}, prompter);
        vertices.Add(sector.Walls[wall].RightVx);
    }
    FollowWalls(level, edit, number, RemoveItems(sector.Walls, walls));
    // Vertices that the remaining walls use are taken off the list again, so the removal below
    // never clears a link of a wall that stays.
    for (const TWALL& wall : sector.Walls) {
        vertices.Remove(wall.LeftVx);
        vertices.Remove(wall.RightVx);
    }
    FollowVertices(level, edit, number, RemoveItems(sector.Vertices, vertices));
    edit.CurWL = edit.CurVX = 0;
    level.Modified = true;
}

void RemoveCycle(Workspace& workspace, int sector, int cycle, Prompter& prompter) {
    const std::vector<WallCycle> cycles = WallCycles(workspace.level.SectorList[sector]);
    OrderedSet<int> walls;
    // Cycles are numbered from one, their list from zero.
    for (const int wall : cycles[cycle - 1]) walls.Add(wall);
    RemoveWalls(workspace, sector, walls, prompter);
}

// The last wall of an open chain has no next one, and the chain simply gets shorter.
void MergeIntoNextWall(Workspace& workspace, SectorItem key, Prompter& prompter) {
    TSECTOR& sector = workspace.level.SectorList[key.sector];
    const TWALL& wall = sector.Walls[key.item];
    const std::optional<int> next = GetWLfromLeftVX(sector, wall.RightVx);
    // A wall that ends where it begins, or lacks a vertex, has no place to hand over and is just
    // removed.
    if (next && *next != key.item && LineOf(sector, wall)) {
        UnAdjoin(workspace.level, {key.sector, *next}, prompter);
        // In a square 0-1, 1-2, 2-3, 3-0, deleting 1-2 makes the next wall 1-3. Vertex 2 then has
        // no user and goes, which leaves 0-1, 1-2, 2-0. The next wall lost its adjoin because its
        // line changes.
        sector.Walls[*next].LeftVx = wall.LeftVx;
    }
    RemoveWalls(workspace, key.sector, {key.item}, prompter);
}

// The wall that would close the sector's open chain.
std::optional<TWALL> MissingWall(const TSECTOR& sector) {
    // The end is the first vertex where no wall begins, the start the last one where no wall ends.
    // With walls 0-1, 1-2 and 2-3 these are 3 and 0, so the missing wall is 3-0.
    int end = 0;
    while (HasIndex(sector.Vertices, end) && GetWLfromLeftVX(sector, end)) ++end;
    int start = CountOf(sector.Vertices) - 1;
    while (start >= 0 && GetWLfromRightVX(sector, start)) --start;
    if (!HasIndex(sector.Vertices, end) || start < 0 || start == end || sector.Walls.empty()) return std::nullopt;

    const int fallback = GetWLfromLeftVX(sector, start).value_or(0);
    // The looks come from the wall that ends just after the start vertex, else from the one that
    // begins at the start, else from the first wall.
    return CopyOfWall(sector.Walls[GetWLfromRightVX(sector, start + 1).value_or(fallback)], end, start);
}

}  // namespace

bool ExtrudeWall(Workspace& workspace, SectorItem key, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    const std::optional<WallLine> line = LineAt(level, key);
    if (!line) return false;
    const TWALL& wall = *WallAt(level, key);
    if (wall.Adjoin != kNone) {
        prompter.Warn(kExtrudeCaption, "CANNOT EXTRUDE ADJOINED WALL !");
        return false;
    }
    if (settings.ConfirmWallExtrude && !prompter.Confirm(kExtrudeCaption, "Confirm EXTRUDE WALL ?")) return false;

    // The wall's direction turned by a quarter is as long as the wall itself, so no length is
    // needed. A wall from (0, 0) to (8, 0) gives (0, 2), and a room of 8 by 2.
    const double out_x = (line->z1 - line->z2) * kExtrusionDepth;
    const double out_z = (line->x2 - line->x1) * kExtrusionDepth;
    TSECTOR room = SectorLike(level.SectorList[key.sector]);
    // The first wall of the room is the extruded wall run backwards, which is why wall 0 is the
    // one paired below.
    AddCycle(room,
             {{.X = line->x2, .Z = line->z2},
              {.X = line->x1, .Z = line->z1},
              {.X = line->x1 + out_x, .Z = line->z1 + out_z},
              {.X = line->x2 + out_x, .Z = line->z2 + out_z}},
             wall);
    edit.CurSC = CountOf(level.SectorList);
    edit.CurWL = edit.CurVX = 0;
    // Growing the list may move the sectors, so the reference to the wall is not used from here
    // on.
    level.SectorList.push_back(std::move(room));
    PairWalls(level, key, {edit.CurSC, 0});
    return true;
}

bool SplitWall(Workspace& workspace, SectorItem wall, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    if (!LineAt(level, wall)) return false;
    if (settings.ConfirmWallSplit && !prompter.Confirm(kSplitCaption, "Confirm SPLIT WALL ?")) return false;

    // The partner has to be looked up before the adjoin is undone, as nothing leads to it
    // afterwards.
    const std::optional<SectorItem> mirror = PartnerOf(level, wall);
    UnAdjoin(level, wall, prompter);
    if (mirror && LineAt(level, *mirror)) {
        HalvePair(level, edit, wall, *mirror);
    } else {
        HalveWall(level, edit, wall);
    }
    return true;
}

bool DeleteWall(Workspace& workspace, SectorItem wall, Prompter& prompter) {
    if (WallAt(workspace.level, wall) == nullptr) return false;
    TSECTOR& sector = workspace.level.SectorList[wall.sector];
    const auto confirm = [&](std::string_view question) { return prompter.Confirm(kDeleteCaption, question); };

    const bool complete = NumberWallCycles(sector) > 0;
    if (!complete && !confirm("This SECTOR isn't COMPLETE, try anyway ? (maybe you should SAVE before!)")) return false;
    if (CountOf(sector.Walls) <= kFewestWalls) {
        return confirm("YOU CANNOT HAVE LESS THAN 3 WALLS IN A SECTOR - Delete SECTOR ?") &&
               DeleteSector(workspace, wall.sector, prompter);
    }

    const int cycle = sector.Walls[wall.item].Cycle;
    // Passing the check on the whole sector is not enough: a square with a triangular gap has
    // seven walls, yet the gap cannot spare one. Loops are counted only in a complete sector.
    if (!complete || CountCycleWalls(sector, cycle) > kFewestWalls) {
        if (workspace.settings.ConfirmWallDelete && !confirm("Confirm WALL DELETE ?")) return false;
        MergeIntoNextWall(workspace, wall, prompter);
        return true;
    }
    // The primary cycle cannot go alone, so the whole sector is offered. These offers are asked
    // whatever the settings say.
    if (cycle == kPrimaryCycle) {
        return confirm("CANNOT HAVE LESS THAN 3 WALLS IN PRIMARY CYCLE - Delete SECTOR ?") &&
               DeleteSector(workspace, wall.sector, prompter);
    }
    if (!confirm("CANNOT HAVE LESS THAN 3 WALLS IN A CYCLE - Delete CYCLE ?")) return false;
    RemoveCycle(workspace, wall.sector, cycle, prompter);
    return true;
}

bool InsertVertex(Workspace& workspace, SectorItem vertex, Prompter& prompter) {
    if (VertexAt(workspace.level, vertex) == nullptr) return false;
    const std::optional<int> wall = GetWLfromLeftVX(workspace.level.SectorList[vertex.sector], vertex.item);
    return wall && SplitWall(workspace, {vertex.sector, *wall}, prompter);
}

bool DeleteVertex(Workspace& workspace, SectorItem vertex, Prompter& prompter) {
    if (VertexAt(workspace.level, vertex) == nullptr) return false;
    const std::optional<int> wall = GetWLfromRightVX(workspace.level.SectorList[vertex.sector], vertex.item);
    return wall && DeleteWall(workspace, {vertex.sector, *wall}, prompter);
}

bool CloseSector(Level& level, int number, Prompter& prompter) {
    TSECTOR* sector = ItemAt(level.SectorList, number);
    if (sector == nullptr) return false;
    // In closed loops as many walls as vertices are needed, so equal numbers mean that no wall is
    // lacking.
    if (sector->Vertices.size() == sector->Walls.size()) {
        prompter.Warn(kCloseCaption, "Number of Vx and Wl are equal. Sector is NOT closable.");
        return false;
    }
    if (level.Modified &&
        !prompter.Confirm(kCloseCaption, "WARNING: This low level function may damage your unsaved level. Continue?")) {
        return false;
    }
    const std::optional<TWALL> wall = MissingWall(*sector);
    if (!wall) {
        prompter.Warn(kCloseCaption, "Could not find correct unclosed pattern. Sector is NOT closable.");
        return false;
    }
    sector->Walls.push_back(*wall);
    level.Modified = true;
    return true;
}

}  // namespace df::kelvor
