#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kelvor/level/edit_state.h"

// An item's number is its place in its list, so whatever holds such a number has to follow when the list changes.
namespace df::kelvor {

// The new number of an item, or nothing when it is gone. A number that named nothing before names nothing afterwards.
using Renumbering = std::function<std::optional<int>(int)>;

// Inserts an item at that place of a list.
template <typename Item>
Renumbering InsertItem(std::vector<Item>& list, int place, Item item) {
    list.insert(list.begin() + place, std::move(item));
    return [place](int number) { return number < place ? number : number + 1; };
}

// Removes the items of those numbers in one pass. Numbers that name nothing are passed over.
template <typename Item>
Renumbering RemoveItems(std::vector<Item>& list, const OrderedSet<int>& numbers) {
    std::vector<Item> kept;
    std::vector<std::optional<int>> places(list.size());
    for (int number = 0; number < CountOf(list); ++number) {
        if (numbers.Contains(number)) continue;
        places[number] = CountOf(kept);
        kept.push_back(std::move(list[number]));
    }
    list = std::move(kept);
    return [places = std::move(places)](int number) { return HasIndex(places, number) ? places[number] : number; };
}

// Each brings the level's links and the multiselections in step with a list that was changed. Links to items that are
// gone are cleared. The INF text is the designer's and is left alone.
void FollowSectors(Level& level, EditState& edit, const Renumbering& renumbered);
void FollowWalls(Level& level, EditState& edit, int sector, const Renumbering& renumbered);
void FollowVertices(Level& level, EditState& edit, int sector, const Renumbering& renumbered);

}  // namespace df::kelvor
