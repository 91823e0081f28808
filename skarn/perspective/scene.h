#pragma once

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "skarn/perspective/texture_cache.h"

// What the perspective draws, ready for OpenGL but without it. The scene's x is the level's X, its y points up and
// its z against the level's Z; its origin is the middle of what is drawn.
namespace df::skarn {

using ScenePoint = C3doVertex;

struct SceneVertex {
    SceneVertex(const ScenePoint& point, double across, double up);

    std::array<float, 3> position;
    std::array<float, 2> texture;  // from the picture's bottom left corner, in repeats
    Rgb color = {255, 255, 255};   // multiplies the texture
};

// What the triangles of a batch share.
struct Surface {
    TextureRef texture;  // null for plain colours
    // Of surfaces that lie in one plane, the one with the lowest rank is seen.
    int rank = 0;

    auto operator<=>(const Surface&) const = default;
};

// Three vertices for each triangle.
using Batches = std::map<Surface, std::vector<SceneVertex>>;

// The polygon is convex.
void AddPolygon(Batches& batches, const Surface& surface, std::span<const SceneVertex> corners);

// A sprite or a frame, which turns with the camera.
struct SceneSprite {
    std::array<TextureRef, kViewBuckets> views;  // none is null
    ScenePoint foot;
    double yaw = 0;
};

// Nothing in it depends on the camera.
struct Scene {
    Batches batches;
    std::vector<SceneSprite> sprites;
    double scale = 1;  // makes the largest extent 3
    // Set when a single wall is shown: the only rotation, under which it is seen head-on.
    std::optional<float> facing_pitch;
};

// Nothing for bounds that are empty, a point, or beyond all reason.
std::optional<double> ScaleToFit(const Box& bounds);

// The sprites as a camera with that pitch sees them.
Batches DrawSprites(std::span<const SceneSprite> sprites, double camera_pitch);

// Adds the model, turned by the heading in degrees, with its origin at that point.
void Render3do(Batches& batches, const C3doModel& model, TextureCache& textures, double heading,
               const ScenePoint& origin);

// A model on its own, for a preview.
Scene BuildModelScene(const C3doModel& model, TextureCache& textures);

}  // namespace df::skarn
