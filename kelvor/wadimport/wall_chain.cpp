/*
 * Orders a sector's walls into closed cycles. ChainWalls starts each cycle with the first unused
 * wall and goes on to a wall whose left vertex is the last one's right vertex, until it is back at
 * the start. Walls 0-1, 1-2 and 2-0 give three links, the third of which closes the cycle.
 */
#include "kelvor/wadimport/wall_chain.h"

#include <optional>
#include <set>
#include <utility>

namespace df::kelvor {
namespace {

class UnchainedWalls {
public:
    explicit UnchainedWalls(std::span<const TWALL> walls) : walls_(walls) {
        for (int wall = 0; wall < CountOf(walls); ++wall) by_left_vertex_.emplace(walls[wall].LeftVx, wall);
    }

    bool Empty() const { return by_left_vertex_.empty(); }

    // There has to be one.
    int TakeFirst() {
        while (by_left_vertex_.erase({walls_[first_].LeftVx, first_}) == 0) ++first_;
        return first_;
    }

    std::optional<int> TakeFrom(int vertex) {
        // The pairs sort by vertex and then by wall, so this finds the lowest unused wall at the
        // vertex, or a pair of a later vertex when there is none.
        const auto found = by_left_vertex_.lower_bound({vertex, 0});
        if (found == by_left_vertex_.end() || found->first != vertex) return std::nullopt;
        return by_left_vertex_.extract(found).value().second;
    }

private:
    std::span<const TWALL> walls_;
    std::set<std::pair<int, int>> by_left_vertex_;
    int first_ = 0;  // all before it are chained
};

}  // namespace

WallChain ChainWalls(std::span<const TWALL> walls) {
    WallChain chain;
    for (UnchainedWalls unchained(walls); !unchained.Empty();) {
        chain.links.push_back({unchained.TakeFirst()});
        const int first_vertex = walls[chain.links.back().wall].LeftVx;
        while (!chain.links.back().closes_cycle) {
            const std::optional<int> next = unchained.TakeFrom(walls[chain.links.back().wall].RightVx);
            if (!next) {
                // Either way the links found so far are kept, with the last cycle open.
                chain.fault = unchained.Empty() ? WallChain::Fault::kOutOfWalls : WallChain::Fault::kDeadEnd;
                return chain;
            }
            chain.links.push_back({*next, walls[*next].RightVx == first_vertex});
        }
    }
    return chain;
}

}  // namespace df::kelvor
