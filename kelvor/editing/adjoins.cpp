#include "kelvor/editing/adjoins.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace df::kelvor {
namespace {

WallLine Reversed(const WallLine& line) {
    return {line.x2, line.z2, line.x1, line.z1};
}

bool IsFree(const Level& level, SectorItem key) {
    const TWALL* wall = WallAt(level, key);
    return wall != nullptr && wall->Adjoin == kNone;
}

// A measure is never a negative zero, so equal coordinates have equal bits.
struct LineHash {
    std::size_t operator()(const WallLine& line) const {
        std::uint64_t hash = 0;
        for (const double coordinate : {line.x1, line.z1, line.x2, line.z2}) {
            hash = (hash ^ std::bit_cast<std::uint64_t>(coordinate)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 32;
        }
        return hash;
    }
};

enum class Candidates { kAny, kFreeOnly };

int AdjoinEach(Level& level, std::span<const SectorItem> walls, Candidates candidates, int first_sector) {
    // For each line that is asked for, the walls that run along it, in the order of the level.
    std::unordered_map<WallLine, std::vector<SectorItem>, LineHash> along(walls.size());
    for (const SectorItem wall : walls) {
        if (const auto line = LineAt(level, wall)) along.try_emplace(Reversed(*line));
    }
    for (const SectorItem wall : AllWalls(level, first_sector)) {
        const auto line = LineAt(level, wall);
        if (const auto asked = line ? along.find(*line) : along.end(); asked != along.end()) {
            asked->second.push_back(wall);
        }
    }

    int made = 0;
    for (const SectorItem wall : walls) {
        const auto line = LineAt(level, wall);
        if (!line || !IsFree(level, wall)) continue;
        for (const SectorItem other : along[Reversed(*line)]) {
            // A wall without length runs both ways, and would meet itself.
            if (other == wall || (candidates == Candidates::kFreeOnly && !IsFree(level, other))) continue;
            PairWalls(level, wall, other);
            ++made;
            break;
        }
    }
    return made;
}

void PointAt(TWALL& wall, SectorItem other) {
    wall.Adjoin = wall.Walk = other.sector;
    wall.Mirror = other.item;
}

}  // namespace

std::optional<SectorItem> PartnerOf(const Level& level, SectorItem key) {
    const TWALL* wall = WallAt(level, key);
    if (wall == nullptr) return std::nullopt;
    const SectorItem other{wall->Adjoin, wall->Mirror};
    const TWALL* mirror = WallAt(level, other);
    if (mirror == nullptr || other == key || SectorItem{mirror->Adjoin, mirror->Mirror} != key) return std::nullopt;
    return other;
}

void PairWalls(Level& level, SectorItem a, SectorItem b) {
    PointAt(level.SectorList[a.sector].Walls[a.item], b);
    PointAt(level.SectorList[b.sector].Walls[b.item], a);
    level.Modified = true;
}

void ClearAdjoin(TWALL& wall) {
    PointAt(wall, {kNone, kNone});
}

bool MakeAdjoin(Level& level, SectorItem wall) {
    return IsFree(level, wall) && MakeAdjoins(level, {&wall, 1}) > 0;
}

int MakeAdjoins(Level& level, std::span<const SectorItem> walls) {
    return AdjoinEach(level, walls, Candidates::kAny, 0);
}

int MultiMakeAdjoin(Level& level, const EditState& edit) {
    return MakeAdjoins(level, edit.WLMultis);
}

bool UnAdjoin(Level& level, SectorItem key, Prompter& prompter) {
    TWALL* wall = WallAt(level, key);
    if (wall == nullptr || wall->Adjoin == kNone) return false;
    TWALL* mirror = WallAt(level, {wall->Adjoin, wall->Mirror});
    if (mirror == nullptr) {
        const std::string faulty = HasIndex(level.SectorList, wall->Adjoin) ? "Mirror" : "Adjoin";
        prompter.Inform({},
                        "Invalid " + faulty + " found in SC : " + Decimal(key.sector) + " WL : " + Decimal(key.item));
        return false;
    }
    if (PartnerOf(level, key)) ClearAdjoin(*mirror);
    ClearAdjoin(*wall);
    level.Modified = true;
    return true;
}

int MultiUnAdjoin(Level& level, const EditState& edit, Prompter& prompter) {
    int removed = 0;
    for (const SectorItem wall : edit.WLMultis) removed += UnAdjoin(level, wall, prompter) ? 1 : 0;
    return removed;
}

void RejoinWalls(Level& level, std::span<const WallPair> former, std::span<const SectorItem> walls, int first_sector) {
    for (const auto& [a, b] : former) {
        const auto line = LineAt(level, a);
        if (line && LineAt(level, b) == Reversed(*line) && IsFree(level, a) && IsFree(level, b)) PairWalls(level, a, b);
    }
    AdjoinEach(level, walls, Candidates::kFreeOnly, first_sector);
}

std::vector<SectorItem> AllWalls(const Level& level, int first_sector) {
    std::vector<SectorItem> walls;
    for (int sector = first_sector; sector < CountOf(level.SectorList); ++sector) {
        for (int wall = 0; wall < CountOf(level.SectorList[sector].Walls); ++wall) walls.push_back({sector, wall});
    }
    return walls;
}

}  // namespace df::kelvor
