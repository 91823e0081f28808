/*
 * Draws the outlines of a 3DO model as three flat projections on one canvas and lists the size of
 * its objects. Display3DO reads the model, derives a single scale from all its vertices, and then
 * has DrawOutline trace each polygon in every projection. The table of projections drives both the
 * labels and the lines, so the two stay in step.
 */
#include <algorithm>
#include <cmath>

#include "common/base/numbers.h"
#include "kelvor/toolkit/viewer/model_file.h"
#include "kelvor/toolkit/viewer/renderers.h"

namespace df::kelvor {
namespace {

using Axis = Real48 T3DO_VERTEX::*;

constexpr int kReach = 100;  // from the centre of a projection to its edge
constexpr int kSide = 4 * kReach;

struct Projection {
    std::string_view label;
    Point centre;
    Axis across;
    Axis down;
};

// The centres at 100 and 300 divide the 400-pixel square into quarters, and the lower right one
// stays empty. The member pointers choose which coordinate runs to the right and which one down.
constexpr Projection kProjections[] = {
    {"X-Y", {kReach, kReach}, &T3DO_VERTEX::X, &T3DO_VERTEX::Y},
    {"X-Z", {3 * kReach, kReach}, &T3DO_VERTEX::X, &T3DO_VERTEX::Z},
    {"Z-Y", {kReach, 3 * kReach}, &T3DO_VERTEX::Z, &T3DO_VERTEX::Y},
};

// Adds the distances of both ends from zero, which is not always the width: -3 to 5 gives 8, but 2
// to 5 gives 7. The sum is at least as large as any single coordinate's distance from zero, so a
// scale made from it keeps every vertex within kReach of the centre.
double Extent(const std::vector<T3DO_object>& objects, Axis axis) {
    double smallest = 99'999;
    double largest = -99'999;
    for (const T3DO_object& object : objects) {
        for (const T3DO_VERTEX& vertex : object.Vertices) {
            smallest = std::min<double>(smallest, vertex.*axis);
            largest = std::max<double>(largest, vertex.*axis);
        }
    }
    return std::abs(smallest) + std::abs(largest);
}

// The largest of the three extents serves all axes, which keeps the model's proportions and lets
// the projections be compared. An extent of 8 gives 12.5 pixels per unit. It is 0 when every
// vertex lies at the origin, and the scale of 1 then avoids a division by zero.
double Scale(const std::vector<T3DO_object>& objects) {
    const double extent = std::max(
        {Extent(objects, &T3DO_VERTEX::X), Extent(objects, &T3DO_VERTEX::Y), Extent(objects, &T3DO_VERTEX::Z)});
    return extent == 0 ? 1 : kReach / extent;
}

// The farthest vertex can fall one pixel outside the picture, and is drawn on its edge then.
Point Projected(const T3DO_VERTEX& vertex, const Projection& projection, double scale) {
    const auto place = [&](int centre, Axis axis) {
        return std::min(centre + RoundClamped(scale * (vertex.*axis), -kReach, kReach), kSide - 1);
    };
    return {place(projection.centre.x, projection.across), place(projection.centre.y, projection.down)};
}

void DrawOutline(RgbCanvas& canvas, const T3DO_object& object, std::span<const int> corners, double scale) {
    for (const Projection& projection : kProjections) {
        Point from = Projected(object.Vertices[corners.back()], projection, scale);
        for (const int corner : corners) {
            const Point to = Projected(object.Vertices[corner], projection, scale);
            canvas.DrawLine(from, to, kOutlineColour);
            from = to;
        }
    }
}

}  // namespace

Rendering Display3DO(const ResourceName& name) {
    const std::optional<Bytes> file = name.Find();
    // A name that is not found gives an empty Rendering, while a damaged model throws from
    // Read3DO.
    if (!file) return {};
    const std::vector<T3DO_object> objects = Read3DO(AsText(*file));
    const double scale = Scale(objects);

    Rendering shown{RgbCanvas(kSide, kSide), {name.Text(), " ", "Objects : " + Decimal(CountOf(objects))}};
    for (const Projection& projection : kProjections) {
        shown.labels.push_back(
            {{projection.centre.x - kReach + 1, projection.centre.y - kReach + 1}, projection.label});
    }
    for (int i = 0; i < CountOf(objects); ++i) {
        const T3DO_object& object = objects[i];
        for (const T3DO_TRIANGLE& triangle : object.Triangles) DrawOutline(shown.canvas, object, triangle, scale);
        for (const T3DO_QUAD& quad : object.Quads) DrawOutline(shown.canvas, object, quad, scale);
        shown.info.insert(
            shown.info.end(),
            {".Object #" + Decimal(i, 2) + " " + object.Name, InfoLine("..Vertices", CountOf(object.Vertices)),
             InfoLine("..Triangles", CountOf(object.Triangles)), InfoLine("..Quads", CountOf(object.Quads))});
    }
    return shown;
}

}  // namespace df::kelvor
