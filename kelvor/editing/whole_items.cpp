/*
 * Copies and deletes whole sectors and objects. Apart from DeleteSector, which is given its
 * number, a command gathers its items with Chosen, then asks or warns through the prompter, and
 * changes the level last, so a refusal leaves it as it was. Copies go to the end of their list,
 * which keeps the existing numbers valid, and several copied sectors are adjoined among themselves
 * as their sources are. Deleting shifts the numbers behind the removed items, so selections are
 * reset and, for sectors, the outcome of the removal is passed on to FollowSectors.
 */
#include "kelvor/editing/whole_items.h"

#include <map>

#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/new_items.h"
#include "kelvor/editing/renumbering.h"
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

// Holds views, so the texts have to outlive it; the two tables below are made of literals.
struct Message {
    std::string_view caption;
    std::string_view text;
};

// What is said about one kind of item.
struct Wording {
    Message insert_several;
    Message delete_several;
    Message delete_one;
    // A warning rather than a question: LeavesSome shows it, and the deletion then stops.
    Message delete_all;
};

constexpr Wording kSectorWording{{"KELVOR Mapper - Insert Sectors", "Confirm MULTIPLE SECTOR INSERTION ?"},
                                 {"KELVOR Mapper - Delete Sectors", "Confirm MULTIPLE SECTOR DELETE ?"},
                                 {"KELVOR Mapper - Delete Sector", "Confirm SECTOR DELETE ?"},
                                 {"KELVOR Mapper - Delete Sectors", "YOU CANNOT DELETE ALL SECTORS !"}};

constexpr Wording kObjectWording{{"KELVOR Mapper - Insert Objects", "Confirm MULTIPLE OBJECT INSERTION ?"},
                                 {"KELVOR Mapper - Delete Objects", "Confirm MULTIPLE OBJECT DELETE ?"},
                                 {"KELVOR Mapper - Delete Object", "Confirm OBJECT DELETE ?"},
                                 {"KELVOR Mapper - Delete Objects", "YOU CANNOT DELETE ALL OBJECTS !"}};

// With ask false the prompter is not called and the answer counts as yes.
bool Declined(Prompter& prompter, bool ask, const Message& question) {
    return ask && !prompter.Confirm(question.caption, question.text);
}

// The multiselection, then the current item.
template <typename Item>
OrderedSet<int> Chosen(const std::vector<Item>& list, OrderedSet<int> multis, int current) {
    // The set is a copy of the caller's, so adding the current item does not alter the
    // multiselection itself. Numbers without an item are dropped next: with 3 sectors, a
    // multiselection of 0 and 5 and current sector 2, the outcome is 0 and 2.
    multis.Add(current);
    multis.Renumber([&](int number) { return HasIndex(list, number) ? std::optional(number) : std::nullopt; });
    return multis;
}

// Comparing sizes is enough because the doomed numbers are distinct and all belong to the list: 3
// doomed out of 3 is refused, 2 out of 3 passes. An empty list is refused as well.
template <typename Item>
bool LeavesSome(const std::vector<Item>& list, const OrderedSet<int>& doomed, const Wording& wording,
                Prompter& prompter) {
    if (doomed.size() < list.size()) return true;
    prompter.Warn(wording.delete_all.caption, wording.delete_all.text);
    return false;
}

// The copies are the items from the first one to the end of their list.
void SelectCopies(EditState& edit, OrderedSet<int>& multis, int& current, int first, int count) {
    // The reset comes first, since it would otherwise wipe out the copies added below. With first
    // 10 and count 3, item 12 becomes current and 10, 11 and 12 are the multiselection; with count
    // 1, item 10 is current and the multiselection stays empty.
    ResetMultiselection(edit);
    current = first + count - 1;
    for (int copy = first; count > 1 && copy <= current; ++copy) multis.Add(copy);
}

// Relies on the copies standing in the order of their sources, without gaps, from first_copy on.
// With sources 4 and 7 and first_copy 10, sector 10 is the copy of 4 and sector 11 that of 7.
void AdjoinCopies(Level& level, const OrderedSet<int>& sources, int first_copy) {
    std::map<int, int> copy_of;
    for (int copy = first_copy; const int source : sources) copy_of[source] = copy++;

    const std::vector<SectorItem> walls = AllWalls(level, first_copy);
    std::vector<WallPair> pairs;
    // The adjoin is looked up on the source wall and carried over to the copies. If wall 1 of
    // sector 7 has wall 2 of sector 4 as its partner, wall 1 of sector 11 is paired with wall 2 of
    // sector 10. This needs a copy to keep the wall numbers of its source. A partner outside the
    // sources gives no pair, so a copy is not joined to a sector that was not copied.
    for (const SectorItem wall : walls) {
        const auto partner = PartnerOf(level, {sources[wall.sector - first_copy], wall.item});
        if (partner && sources.Contains(partner->sector)) {
            pairs.push_back({wall, {copy_of[partner->sector], partner->item}});
        }
    }
    RejoinWalls(level, pairs, walls, first_copy);
}

void RemoveSectors(Level& level, EditState& edit, const OrderedSet<int>& sectors) {
    // The argument is evaluated first, so the sectors are already gone when FollowSectors brings
    // the remaining references into line with the shortened list.
    FollowSectors(level, edit, RemoveItems(level.SectorList, sectors));
    // The old numbers may now name another sector or none. Sector 0 exists, because the callers go
    // through LeavesSome first.
    edit.CurSC = edit.CurWL = edit.CurVX = 0;
    level.Modified = true;
}

}  // namespace

bool InsertSectors(Workspace& workspace, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    const OrderedSet<int> sources = Chosen(level.SectorList, edit.SCMultis, edit.CurSC);
    // The question depends on the multiselection and not on the number of sources, so a
    // multiselection that comes down to one sector is still asked about.
    const bool ask = settings.ConfirmMultiInsert && !edit.SCMultis.empty();
    if (sources.empty() || Declined(prompter, ask, kSectorWording.insert_several)) return false;

    const int first_copy = CountOf(level.SectorList);
    for (const int source : sources) level.SectorList.push_back(CopyOfSector(level.SectorList[source]));
    // A single copy has no other copy to be joined to.
    if (sources.size() > 1) AdjoinCopies(level, sources, first_copy);
    SelectCopies(edit, edit.SCMultis, edit.CurSC, first_copy, CountOf(sources));
    // The last copy need not be that of the current sector.
    if (!HasIndex(level.SectorList.back().Walls, edit.CurWL)) edit.CurWL = 0;
    if (!HasIndex(level.SectorList.back().Vertices, edit.CurVX)) edit.CurVX = 0;
    level.Modified = true;
    return true;
}

bool InsertObjects(Workspace& workspace, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    const OrderedSet<int> sources = Chosen(level.ObjectList, edit.OBMultis, edit.CurOB);
    const bool ask = settings.ConfirmMultiInsert && !edit.OBMultis.empty();
    if (sources.empty() || Declined(prompter, ask, kObjectWording.insert_several)) return false;

    const int first_copy = CountOf(level.ObjectList);
    // The sources are numbers, not references, so they stay right while the list grows.
    for (const int source : sources) level.ObjectList.push_back(level.ObjectList[source]);
    SelectCopies(edit, edit.OBMultis, edit.CurOB, first_copy, CountOf(sources));
    level.Modified = true;
    return true;
}

bool DeleteSectors(Workspace& workspace, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    const OrderedSet<int> doomed = Chosen(level.SectorList, edit.SCMultis, edit.CurSC);
    if (!LeavesSome(level.SectorList, doomed, kSectorWording, prompter)) return false;
    if (edit.SCMultis.empty()) {
        if (Declined(prompter, settings.ConfirmSectorDelete, kSectorWording.delete_one)) return false;
    } else {
        if (Declined(prompter, settings.ConfirmMultiDelete, kSectorWording.delete_several)) return false;
        // The doomed numbers are held in a set of their own and survive this reset. Kept past the
        // removal, the multiselection would name other sectors.
        ResetMultiselection(edit);
    }
    RemoveSectors(level, edit, doomed);
    return true;
}

bool DeleteObjects(Workspace& workspace, Prompter& prompter) {
    auto& [level, edit, settings] = workspace;
    const OrderedSet<int> doomed = Chosen(level.ObjectList, edit.OBMultis, edit.CurOB);
    if (!LeavesSome(level.ObjectList, doomed, kObjectWording, prompter)) return false;
    if (edit.OBMultis.empty()) {
        if (Declined(prompter, settings.ConfirmObjectDelete, kObjectWording.delete_one)) return false;
    } else {
        if (Declined(prompter, settings.ConfirmMultiDelete, kObjectWording.delete_several)) return false;
        ResetMultiselection(edit);
    }
    // Only the multiselection holds the numbers of objects, and it is empty by now.
    RemoveItems(level.ObjectList, doomed);
    // An object with this number is left, since LeavesSome has refused to empty the list.
    edit.CurOB = 0;
    level.Modified = true;
    return true;
}

bool DeleteSector(Workspace& workspace, int sector, Prompter& prompter) {
    if (!LeavesSome(workspace.level.SectorList, {sector}, kSectorWording, prompter)) return false;
    RemoveSectors(workspace.level, workspace.edit, {sector});
    return true;
}

}  // namespace df::kelvor
