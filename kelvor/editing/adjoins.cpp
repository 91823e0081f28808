/*
 * Links and unlinks walls that lie on the same line in opposite directions. AdjoinEach does the
 * searching for single walls, selections and moved walls: it indexes the level's walls by their
 * line once, then looks up the reversed line of each wall it is given. Pairing changes the link
 * fields and not the coordinates, so the index stays right throughout the loop. Unlinking goes
 * from a wall straight to its mirror and needs no index.
 */
#include "kelvor/editing/adjoins.h"

#include <bit>
#include <cstdint>

namespace df::kelvor {
namespace {

WallLine Reversed(const WallLine& line) {
    return {line.x2, line.z2, line.x1, line.z1};
}

bool IsFree(const Level& level, SectorItem key) {
    const TWALL* wall = WallAt(level, key);
    return wall != nullptr && wall->Adjoin == kNone;
}

// Walls by the line that they run along. The hash chains lie in two flat arrays, since a node for each wall makes a
// large level wait for memory.
class WallIndex {
public:
    // There are at least twice as many chains as walls, rounded up to a power of two so that Chain
    // can mask with the size less one: 5 walls give 16 chains. No walls still give one chain, so a
    // lookup stays in range.
    WallIndex(const Level& level, int first_sector)
        : level_(level),
          walls_(AllWalls(level, first_sector)),
          first_(std::bit_ceil(2 * walls_.size()), kNone),
          next_(walls_.size(), kNone) {
        // Going backwards and putting each wall at the head leaves a chain in level order: if
        // walls 3 and 8 share one, 8 goes in first, then 3 before it with next_[3] = 8.
        for (int wall = CountOf(walls_) - 1; wall >= 0; --wall) {
            if (const auto line = LineAt(level, walls_[wall])) next_[wall] = std::exchange(first_[Chain(*line)], wall);
        }
    }

    // The first, in the order of the level, that runs along the line and is accepted.
    template <typename Predicate>
    std::optional<SectorItem> Find(const WallLine& line, Predicate accepted) const {
        for (int wall = first_[Chain(line)]; wall != kNone; wall = next_[wall]) {
            // Different lines can share a chain, so the line itself is compared too.
            if (LineAt(level_, walls_[wall]) == line && accepted(walls_[wall])) return walls_[wall];
        }
        return std::nullopt;
    }

private:
    // A measure is never a negative zero, so equal coordinates have equal bits.
    std::size_t Chain(const WallLine& line) const {
        std::uint64_t hash = 0;
        for (const double coordinate : {line.x1, line.z1, line.x2, line.z2}) {
            hash = (hash ^ std::bit_cast<std::uint64_t>(coordinate)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 32;
        }
        return (hash * 0x9E3779B97F4A7C15 >> 32) & (first_.size() - 1);
    }

    const Level& level_;
    // Declared before the two arrays below, whose sizes are taken from it during construction.
    std::vector<SectorItem> walls_;
    std::vector<int> first_;
    std::vector<int> next_;
};

enum class Candidates { kAny, kFreeOnly };

int AdjoinEach(Level& level, std::span<const SectorItem> walls, Candidates candidates, int first_sector) {
    const WallIndex index(level, first_sector);
    int made = 0;
    for (const SectorItem wall : walls) {
        const auto line = LineAt(level, wall);
        // Tested at each turn, since an earlier wall may have taken this one as its twin. Two
        // selected walls that pair with each other thus count as one adjoin.
        if (!line || !IsFree(level, wall)) continue;
        // A wall without length runs both ways, and would meet itself.
        const std::optional<SectorItem> twin = index.Find(Reversed(*line), [&](SectorItem other) {
            return other != wall && (candidates == Candidates::kAny || IsFree(level, other));
        });
        if (!twin) continue;
        PairWalls(level, wall, *twin);
        ++made;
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
    // A wall that names itself would pass the last test, so it is ruled out before. Wall 1 of
    // sector 2 with Adjoin 5 and Mirror 0 needs Adjoin 2 and Mirror 1 on the other side.
    if (mirror == nullptr || other == key || SectorItem{mirror->Adjoin, mirror->Mirror} != key) return std::nullopt;
    return other;
}

// Both walls must exist, as they are indexed without a check. A third wall that was linked to
// either of them keeps its own link.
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
    // Asked before either side is cleared, since PartnerOf needs both links.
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
    // Free walls only, so that the pairs just restored are not taken apart.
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
