#pragma once

#include <functional>
#include <set>
#include <span>

#include "skarn/views/geometry/walls.h"

// Moving whole sectors. The holes that they fill move with them; a neighbour that shares only part of an outline
// stays where it is.
namespace df::skarn {

using PlaceMap = std::function<Point(Point)>;

// The mean of the corners of the sectors' outlines.
Point CentreOf(const CDataLevel& level, std::span<const int> sectors);

void TransformSectors(CDataLevel& level, const std::set<int>& sectors, const PlaceMap& map);

// For a map that mirrors: the loops are reversed too, so that they keep their winding and each wall its own edge.
void FlipSectors(CDataLevel& level, const std::set<int>& sectors, const PlaceMap& map);

}  // namespace df::skarn
