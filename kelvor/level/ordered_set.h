#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace df::kelvor {

// A multiselection: each key once, in the order of selection, on which stitching and distribution depend.
template <typename Key>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) Add(key);
    }

    using value_type = Key;
    using const_iterator = typename std::vector<Key>::const_iterator;
    const_iterator begin() const { return order_.begin(); }
    const_iterator end() const { return order_.end(); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    const Key& operator[](std::size_t place) const { return order_[place]; }

    bool Contains(const Key& key) const { return members_.contains(key); }

    void Add(const Key& key) {
        if (members_.insert(key).second) order_.push_back(key);
    }

    void Remove(const Key& key) {
        if (members_.erase(key) > 0) order_.erase(std::ranges::find(order_, key));
    }

    void Clear() { *this = {}; }

    // Follows an edit of the level: the function gives each key's new value, or nothing for a deleted item.
    template <typename Function>
    void Renumber(Function renumbered) {
        for (const Key& key : std::exchange(*this, {})) {
            if (const std::optional<Key> now = renumbered(key)) Add(*now);
        }
    }

private:
    std::vector<Key> order_;
    std::set<Key> members_;
};

}  // namespace df::kelvor
