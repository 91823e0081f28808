#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skarn/document/document.h"
#include "skarn/views/geometry/walls.h"

// What the entries of a selection name, in the document's edit mode.
namespace df::skarn {

inline WallRef WallOf(const CSelItem& item) {
    return {item.m_nSector, item.m_nWall};
}

// Whether the level has the item. In the perspective, none counts.
bool Exists(const Document& document, const CSelItem& item);

// Of a vertex entry that exists.
Point VertexPlace(const CDataLevel& level, const CSelItem& item);

// The first two texts of the status bar: the selected item, or else the mode.
struct StatusTexts {
    std::string first;
    std::string second;

    bool operator==(const StatusTexts&) const = default;
};

StatusTexts DescribeSelection(const Document& document, const Selection& selection);

}  // namespace df::skarn
