/*
 * Holds the steps that level scenes and model previews share: scaling to a common size, cutting
 * polygons into triangles, and placing models. Everything ends up in batches keyed by surface, so
 * faces with the same texture and rank are collected together. Sprites are the exception: they
 * stay apart in the scene, and DrawSprites makes their quads anew for a given camera pitch, which
 * leaves the scene itself unchanged.
 */
#include "skarn/perspective/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

constexpr double kSceneSize = 3;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Pixels to a unit of the level. A sprite's width is counted to either side.
constexpr double kSpritePixelsAcross = 15;
constexpr double kSpritePixelsUp = 6;
constexpr double kSpriteRadiansPerDegree = 22.0 / 7 / 180;

void DrawSprite(Batches& batches, const SceneSprite& sprite, double camera_pitch) {
    // The view numbers step by kViewsPerBucket, so the division gives the slot that DrawObject
    // filled.
    const TextureRef& view = sprite.views[ViewBucket(sprite.yaw, camera_pitch) / kViewsPerBucket];
    // Half a turn more shows the picture's back, which is its mirror image.
    const double turn =
        (camera_pitch - (ViewAngle(sprite.yaw, camera_pitch) > 180 ? 180 : 0)) * kSpriteRadiansPerDegree;
    // A picture of 30 by 24 pixels reaches 2 units to either side of the foot and 4 units up.
    const double half_width = view->m_nWidth / kSpritePixelsAcross;
    const auto corner = [&](int right, int top) {
        const double along = right != 0 ? half_width : -half_width;
        // Only x and z follow the turn, so the quad stays upright.
        const ScenePoint point = {sprite.foot.m_dX + along * std::cos(turn),
                                  sprite.foot.m_dY + top * view->m_nHeight / kSpritePixelsUp,
                                  sprite.foot.m_dZ + along * std::sin(turn)};
        return SceneVertex(point, right, top);
    };
    AddPolygon(batches, {view}, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// From 6 bits a component, with 63 as the full brightness.
Rgb ScreenColor(const Rgb& color) {
    // 63 gives 255 and 32 gives 129. A component above 63, such as 64 with 259, is capped before
    // the cast could wrap it.
    const auto widened = [](int component) { return static_cast<std::uint8_t>(std::min(component * 255 / 63, 255)); };
    return {widened(color.red), widened(color.green), widened(color.blue)};
}

}  // namespace

SceneVertex::SceneVertex(const ScenePoint& point, double across, double up)
    : position{static_cast<float>(point.m_dX), static_cast<float>(point.m_dY), static_cast<float>(point.m_dZ)},
      texture{static_cast<float>(across), static_cast<float>(up)} {}

void AddPolygon(Batches& batches, const Surface& surface, std::span<const SceneVertex> corners) {
    std::vector<SceneVertex>& triangles = batches[surface];
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3. Fewer than three add no
    // triangle.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles.insert(triangles.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

std::optional<double> ScaleToFit(const Box& bounds) {
    const double extent = bounds.LargestExtent();
    // An extent of 32 gives 3 / 32. NaN fails both comparisons and gives nothing too.
    return extent > 0 && extent < Box::kFar ? std::optional(kSceneSize / extent) : std::nullopt;
}

Batches DrawSprites(std::span<const SceneSprite> sprites, double camera_pitch) {
    Batches batches;
    for (const SceneSprite& sprite : sprites) DrawSprite(batches, sprite, camera_pitch);
    return batches;
}

void Render3do(Batches& batches, const C3doModel& model, TextureCache& textures, double heading,
               const ScenePoint& origin) {
    const double cos = std::cos(heading * kRadiansPerDegree);
    const double sin = std::sin(heading * kRadiansPerDegree);
    const auto placed = [&](const C3doVertex& vertex) {
        // Turns about the upright axis and flips y, which points down in the model. At 90 degrees
        // the model's x axis runs along the scene's negative z.
        return ScenePoint{origin.m_dX + vertex.m_dX * cos + vertex.m_dZ * sin, origin.m_dY - vertex.m_dY,
                          origin.m_dZ + vertex.m_dZ * cos - vertex.m_dX * sin};
    };

    for (const C3doObject& object : model.m_pObjects) {
        const TextureRef texture = textures.GetTexture(kTextureExt, model.GetTextureName(object.m_nTexture));
        for (const ModelFace& face : FacesOf(object)) {
            const Rgb* color = ItemAt(textures.GamePalette(), face.color);
            // A face needs a texture or a valid palette colour. Past this line color can be null
            // only beside a texture, so the dereference below holds.
            if (!texture && color == nullptr) continue;

            std::vector<SceneVertex> corners;
            for (int i = 0; i < CountOf(face.corners); ++i) {
                // A face without texture corners gets 0, 0 throughout. Otherwise there must be one
                // for each corner.
                const C3doTexVertex at = face.texture_corners.empty() ? C3doTexVertex() : face.texture_corners[i];
                corners.emplace_back(placed(face.corners[i]), at.m_dU, -at.m_dV);
                if (!texture) corners.back().color = ScreenColor(*color);
            }
            AddPolygon(batches, {texture}, corners);
        }
    }
}

Scene BuildModelScene(const C3doModel& model, TextureCache& textures) {
    const std::optional<double> scale = ScaleToFit(model.GetBounds());
    if (!scale) return {};

    textures.DropIfStale();
    Scene scene{.scale = *scale};
    // The bounds set just the scale; the model stays around its own origin.
    Render3do(scene.batches, model, textures, 0, {});
    return scene;
}

}  // namespace df::skarn
