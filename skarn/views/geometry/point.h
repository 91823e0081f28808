#pragma once

#include <cmath>
#include <span>
#include <utility>

namespace df::skarn {

// A place in the level, or a step from one place to another. Z grows upwards on the map.
struct Point {
    double x = 0;
    double z = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.z + b.z}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.z - b.z}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.z * factor}; }
    friend bool operator==(Point, Point) = default;
};

struct Segment {
    Point left;
    Point right;

    Point Direction() const { return right - left; }
    double Length() const { return std::hypot(right.x - left.x, right.z - left.z); }
};

inline double Dot(Point a, Point b) {
    return a.x * b.x + a.z * b.z;
}

// Positive when b points to the left of a.
inline double Cross(Point a, Point b) {
    return a.x * b.z - a.z * b.x;
}

// Places are the same when the level file would write them alike; computed ones differ in their last bits.
using PlaceKey = std::pair<double, double>;
inline PlaceKey KeyOf(Point point) {
    return {std::round(point.x * 100), std::round(point.z * 100)};
}

inline bool SamePlace(Point a, Point b) {
    return KeyOf(a) == KeyOf(b);
}

// An upright rectangle, its border included. It holds nothing until a point is added.
struct Bounds {
    Point min{HUGE_VAL, HUGE_VAL};
    Point max{-HUGE_VAL, -HUGE_VAL};

    void Add(Point point);
    bool IsEmpty() const { return min.x > max.x; }
    bool Contains(Point point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z;
    }
    bool Meets(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z;
    }
};

// Rounds positions to the grid while that is on, and to two decimals while it is off.
struct Grid {
    bool on = false;
    double step = 1;

    double Snap(double value) const;
    Point Snap(Point point) const { return {Snap(point.x), Snap(point.z)}; }
};

// The even-odd test. Of a square's edges, the right and the lower one count as inside.
bool PointInPolygon(std::span<const Point> corners, Point point);

// Whether the corners enclose an area, wound as the outline of a sector is, without two edges that cross.
bool IsClockwiseOutline(std::span<const Point> corners);

}  // namespace df::skarn
