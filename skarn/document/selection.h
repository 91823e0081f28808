#pragma once

#include <vector>

namespace df::skarn {

// A selected sector, wall (with its sector), vertex (with its sector) or object, by index.
struct CSelItem {
    int m_nSector = -1;
    int m_nWall = -1;
    int m_nVertex = -1;
    int m_nObject = -1;

    bool operator==(const CSelItem&) const = default;
};

// The first entry is the one that the status texts, the panes and the single-item commands work on.
using Selection = std::vector<CSelItem>;

}  // namespace df::skarn
