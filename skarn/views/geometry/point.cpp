/*
 * Grows bounding boxes, rounds positions and tests polygons. The outline test sums the area as a
 * fan of triangles from the first corner, and asks Straddles in both directions for each pair of
 * edges. Nothing here keeps state or touches the level.
 */
#include "skarn/views/geometry/point.h"

#include <algorithm>

#include "skarn/document/records.h"

namespace df::skarn {
namespace {

// Less than the smallest triangle that two decimals can describe.
constexpr double kNoArea = 1e-6;

// Edges that merely touch, share a corner or lie on one another do not straddle, since one side is
// then about zero.
bool Straddles(Segment line, Segment other) {
    const double left_side = Cross(line.Direction(), other.left - line.left);
    const double right_side = Cross(line.Direction(), other.right - line.left);
    return std::min(left_side, right_side) < -kNoArea && std::max(left_side, right_side) > kNoArea;
}

}  // namespace

void Bounds::Add(Point point) {
    min = {std::min(min.x, point.x), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.z, point.z)};
}

double Grid::Snap(double value) const {
    return on ? std::round(value / step) * step : RoundToHundredth(value);
}

bool PointInPolygon(std::span<const Point> corners, Point point) {
    if (corners.empty()) return false;
    bool inside = false;
    Point previous = corners.back();
    for (const Point corner : corners) {
        if ((corner.z <= point.z) != (previous.z <= point.z)) {
            // The two ends lie on different sides of the point's height here, so a level edge
            // never leads to a division by zero.
            const double x = corner.x + (point.z - corner.z) * (previous.x - corner.x) / (previous.z - corner.z);
            if (x >= point.x) inside = !inside;
        }
        previous = corner;
    }
    return inside;
}

bool IsClockwiseOutline(std::span<const Point> corners) {
    const auto edge = [&](std::size_t i) { return Segment{corners[i], corners[(i + 1) % corners.size()]}; };
    double twice_area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A clockwise unit square adds 0, 1, 1 and 0, twice its area; wound the other way, the sum
        // is negative.
        twice_area -= Cross(edge(i).left - corners[0], edge(i).right - corners[0]);
        for (std::size_t k = 0; k < i; ++k) {
            if (Straddles(edge(i), edge(k)) && Straddles(edge(k), edge(i))) return false;
        }
    }
    return twice_area > kNoArea;
}

}  // namespace df::skarn
