#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "common/base/prompter.h"
#include "kelvor/level/edit_state.h"

// Linking walls that run between exactly the same two points in opposite directions.
namespace df::kelvor {

// The other wall, when the two name each other.
std::optional<SectorItem> PartnerOf(const Level& level, SectorItem wall);

// Points two existing walls at each other, wherever they lie.
void PairWalls(Level& level, SectorItem a, SectorItem b);

// This side only.
void ClearAdjoin(TWALL& wall);

// Adjoins a wall that has no adjoin to the first of the level's walls that meets it, even if that one has an adjoin.
bool MakeAdjoin(Level& level, SectorItem wall);

// MakeAdjoin for each wall in turn, with one pass over the level for all of them. Returns the number made.
int MakeAdjoins(Level& level, std::span<const SectorItem> walls);
int MultiMakeAdjoin(Level& level, const EditState& edit);

// The mirror wall is cleared too when it points back. A link to nothing is reported and stays.
bool UnAdjoin(Level& level, SectorItem wall, Prompter& prompter);
int MultiUnAdjoin(Level& level, const EditState& edit, Prompter& prompter);

using WallPair = std::pair<SectorItem, SectorItem>;

// For walls that were copied or moved without their adjoins. Of the former pairs, those that meet are joined first,
// since several layers may have a wall in one place. Then each remaining wall takes the first free wall that meets it,
// in the sectors from the given one on.
void RejoinWalls(Level& level, std::span<const WallPair> former, std::span<const SectorItem> walls, int first_sector);

// Every wall of the sectors from that one on, in order.
std::vector<SectorItem> AllWalls(const Level& level, int first_sector = 0);

}  // namespace df::kelvor
