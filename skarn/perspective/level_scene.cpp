/*
 * Turns sectors of a level, or one wall, into textured triangles and standing sprites around a
 * common centre. BuildLevelScene first settles which sectors are drawn, then measures their box,
 * since the centre and the scale must be known before a vertex is placed. It then feeds walls,
 * floors and objects to a SceneBuilder, which gathers them in one Scene. Altitudes grow downwards
 * in the level and are negated on the way into the scene, so the smaller of two altitudes is the
 * higher place.
 */
#include "skarn/perspective/level_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "common/base/numbers.h"
#include "skarn/perspective/tessellation.h"

namespace df::skarn {
namespace {

constexpr double kWallPixelsPerUnit = 8;
constexpr double kWallPixelsPerOffset = 2;
constexpr double kSignPixelsPerUnit = 9;
constexpr double kSignOffsetsPerUnit = 2;
constexpr double kSignDistance = 0.1;
constexpr double kSignQuarterTurn = 11.0 / 7;
constexpr double kFloorRepeatsPerUnit = 0.125;

constexpr int kSignRank = -1;
constexpr int kDeepestNesting = 4;

using WallEnds = std::pair<CDataVertex, CDataVertex>;

// The altitudes between which the faces of a sector stand.
struct FaceSpan {
    double bottom = 0;
    double top = 0;
};

// An item with a bad sector number is dropped, and the set merges items of the same sector. The
// layers count only when the selection itself is empty, so a selection of nothing but bad numbers
// draws nothing.
std::set<int> GetSectorsToRender(const Document& document, const Selection& selection) {
    const std::vector<CDataSector>& all = document.Level().m_pSectors;
    std::set<int> sectors;
    for (const CSelItem& item : selection) {
        if (HasIndex(all, item.m_nSector)) sectors.insert(item.m_nSector);
    }
    for (int sector = 0; selection.empty() && sector < CountOf(all); ++sector) {
        if (document.m_bAllLayers || all[sector].m_nLayer == document.m_nLayer) sectors.insert(sector);
    }
    return sectors;
}

// Before the scene is centred.
ScenePoint PointAt(const CDataVertex& vertex, double altitude) {
    return {vertex.m_dX, -altitude, -vertex.m_dZ};
}

Box GetRenderBounds(const CDataLevel& level, const std::set<int>& sectors, std::optional<int> single_wall) {
    Box bounds;
    for (const int index : sectors) {
        const CDataSector& sector = level.m_pSectors[index];
        for (int wall = 0; wall < CountOf(sector.m_pWalls); ++wall) {
            const std::optional<WallEnds> ends = level.GetWallEnds(index, wall);
            // Without a single wall, value_or compares the wall with itself and lets it pass. One
            // wall adds its left end at the floor and its right end at the ceiling, and these
            // opposite corners are enough to span its box.
            if (!ends || wall != single_wall.value_or(wall)) continue;
            bounds.Add(PointAt(ends->first, sector.m_dFloorAltitude));
            bounds.Add(PointAt(ends->second, sector.m_dCeilingAltitude));
        }
    }
    return bounds;
}

// A floor is drawn across its holes, so it has to rank behind the floors that lie in them.
std::vector<int> FloorRanks(const std::vector<CDataSector>& sectors) {
    std::vector<std::pair<int, int>> outer_and_inner;
    for (int outer = 0; outer < CountOf(sectors); ++outer) {
        const std::vector<CDataWall>& walls = sectors[outer].m_pWalls;
        // The walls after the first loop border the holes, so whatever they adjoin lies within
        // this floor.
        for (int wall = sectors[outer].GetLoopLength(0); wall < CountOf(walls); ++wall) {
            if (HasIndex(sectors, walls[wall].m_nAdjoin)) outer_and_inner.emplace_back(outer, walls[wall].m_nAdjoin);
        }
    }
    std::vector<int> ranks(sectors.size());
    // A rank can depend on one that is raised later in the list, so the passes repeat. With A
    // around B around C, listed in that order, the first pass gives A 1 and B 1, and the second
    // lifts A to 2.
    for (int pass = 0; pass < kDeepestNesting; ++pass) {
        for (const auto& [outer, inner] : outer_and_inner) {
            // The lower bound keeps a rank from falling when a floor has several holes. The upper
            // bound stops sectors that adjoin each other in a ring from climbing further, and
            // keeps the clamp's bounds in order.
            ranks[outer] = std::clamp(ranks[inner] + 1, ranks[outer], kDeepestNesting);
        }
    }
    return ranks;
}

double Length(const WallEnds& ends) {
    return Distance2D(ends.first.m_dX, ends.first.m_dZ, ends.second.m_dX, ends.second.m_dZ);
}

// The ends of a sign at that distance from the wall's left vertex, a little in front of the wall.
WallEnds GetSignEndpoints(const WallEnds& wall, double distance, double width) {
    const auto& [left, right] = wall;
    // The direction from right to left, turned by a quarter. For a wall from (0, 0) to (16, 0)
    // this points to negative Z, the side from which the first end is on the left.
    const double outwards = std::atan2(left.m_dZ - right.m_dZ, left.m_dX - right.m_dX) + kSignQuarterTurn;
    const auto along = [&](double units) {
        // The wall must have a length, which DrawSign checks first. A share above 1 is not cut
        // off, so a sign can run past the wall's end.
        const double share = units / Length(wall);
        return CDataVertex{std::lerp(wall.first.m_dX, wall.second.m_dX, share) + kSignDistance * std::cos(outwards),
                           std::lerp(wall.first.m_dZ, wall.second.m_dZ, share) + kSignDistance * std::sin(outwards)};
    };
    return {along(distance), along(distance + width)};
}

// Collects one scene, then gives it away through Take. The level and the cache are held by
// reference and must outlive the builder.
class SceneBuilder {
public:
    SceneBuilder(const CDataLevel& level, TextureCache& textures, const ScenePoint& center, double scale)
        : level_(level), textures_(textures), center_(center), scene_{.scale = scale} {}

    Scene Take() { return std::move(scene_); }

    void DrawSector(int sector, int floor_rank) {
        const HighestAdjoin loop = level_.GetHighestAdjoinedSector(sector);
        std::vector<CDataVertex> outline;
        for (int wall = loop.first; wall < loop.end; ++wall) {
            DrawWall(sector, wall, loop.sector);
            // The outline takes the left vertex of each wall, whether or not the wall got a face,
            // because the floor reaches under openings as well. A wall without valid ends adds no
            // corner.
            if (const auto ends = level_.GetWallEnds(sector, wall)) outline.push_back(ends->first);
        }
        DrawFloor(level_.m_pSectors[sector], outline, floor_rank);
    }

    // Of an adjoined wall it is the other side that can have a face: the step up to an island.
    void DrawSingleWall(int sector, int wall) {
        // Picking the room's wall at an island moves on to the island's wall, which draws the
        // step. Picking the island's wall moves to the room's side, where an opening has no face.
        // A broken adjoin ends at the check below.
        if (const CDataWall* selected = WallAt(sector, wall); selected != nullptr && selected->m_nAdjoin >= 0) {
            sector = selected->m_nAdjoin;
            wall = selected->m_nMirror;
        }
        if (WallAt(sector, wall) == nullptr) return;
        if (const auto face = DrawWall(sector, wall, level_.GetHighestAdjoinedSector(sector).sector)) {
            // A north wall from (0, 16) to (16, 16) gives atan2(0, -16), which is 180 degrees, and
            // so a pitch of 0.
            const double angle = std::atan2(face->second.m_dZ - face->first.m_dZ, face->first.m_dX - face->second.m_dX);
            scene_.facing_pitch = static_cast<float>(angle * 180 / std::numbers::pi - 180);
        }
    }

    void DrawObject(const CDataObjectItem& object) {
        const ScenePoint foot = Centered({object.m_dX, object.m_dZ}, object.m_dY);
        const std::string_view kind = KindOfName(object.m_strData);
        if (kind != k3doExt && kind != kSpriteExt && kind != kFrameExt) return;
        // The first view decides whether the object is drawn at all, as it also stands in for the
        // other views.
        const TextureRef front = textures_.GetTexture(kind, object.m_strData, kind == kSpriteExt ? 0 : kNoView);
        if (!front) return;
        if (front->m_p3do) return Render3do(scene_.batches, *front->m_p3do, textures_, object.m_dYaw, foot);

        SceneSprite& sprite = scene_.sprites.emplace_back(SceneSprite{.foot = foot, .yaw = object.m_dYaw});
        // Every slot starts as the front, so a view that can't be loaded leaves the front in place
        // and DrawSprite never meets a null.
        sprite.views.fill(front);
        for (int bucket = 1; kind == kSpriteExt && bucket < kViewBuckets; ++bucket) {
            if (TextureRef view = textures_.GetTexture(kind, object.m_strData, bucket * kViewsPerBucket)) {
                sprite.views[bucket] = std::move(view);
            }
        }
    }

private:
    const CDataWall* WallAt(int sector, int wall) const {
        return HasIndex(level_.m_pSectors, sector) ? ItemAt(level_.m_pSectors[sector].m_pWalls, wall) : nullptr;
    }

    // Remembers the missing ones too, of which a level can name thousands.
    const TextureRef& TextureOf(const CDataTexture& texture) {
        // The map's nodes stay where they are, so a returned reference remains good while further
        // textures are added.
        const auto [known, is_new] = level_textures_.try_emplace(texture.m_nTexture);
        if (is_new) known->second = textures_.GetTexture(kTextureExt, level_.GetTextureName(texture.m_nTexture));
        return known->second;
    }

    ScenePoint Centered(const CDataVertex& vertex, double altitude) const {
        const ScenePoint point = PointAt(vertex, altitude);
        return {point.m_dX - center_.m_dX, point.m_dY - center_.m_dY, point.m_dZ - center_.m_dZ};
    }

    // The texture runs from its left edge to that many repeats across, and between the two heights in it.
    void AddUpright(const Surface& surface, const WallEnds& ends, FaceSpan span, double across, FaceSpan up) {
        // A step between floors of equal altitude has no area and adds no triangles.
        if (span.bottom == span.top) return;
        AddPolygon(scene_.batches, surface,
                   std::array{SceneVertex(Centered(ends.first, span.bottom), 0, up.bottom),
                              SceneVertex(Centered(ends.first, span.top), 0, up.top),
                              SceneVertex(Centered(ends.second, span.top), across, up.top),
                              SceneVertex(Centered(ends.second, span.bottom), across, up.bottom)});
    }

    // A sector that is adjoined all round is an island. Its faces are the steps from its lowest neighbour, with the
    // textures of the neighbours' walls. Gives the ends of the face, if the wall has one.
    std::optional<WallEnds> DrawWall(int sector, int index, int lowest_neighbour) {
        const CDataSector& own = level_.m_pSectors[sector];
        const CDataWall& wall = own.m_pWalls[index];
        std::optional<WallEnds> ends = level_.GetWallEnds(sector, index);
        if (!ends) return std::nullopt;

        // A valid neighbour number means an island, and none means a room whose walls run from
        // floor to ceiling.
        if (const CDataSector* below = ItemAt(level_.m_pSectors, lowest_neighbour)) {
            const CDataWall* mirror = WallAt(wall.m_nAdjoin, wall.m_nMirror);
            const FaceSpan step = {below->m_dFloorAltitude, own.m_dFloorAltitude};
            // The step is seen from the neighbour's side, where left and right change places.
            std::swap(ends->first, ends->second);
            if (mirror == nullptr || !DrawFace(mirror->m_bottom, *ends, step)) return std::nullopt;
            DrawSign(wall.m_nAdjoin, wall.m_nMirror, step);
        } else {
            const FaceSpan room = {own.m_dFloorAltitude, own.m_dCeilingAltitude};
            if (!level_.IsWallSolid(wall.m_nAdjoin, wall.m_nMirror)) return std::nullopt;
            if (!DrawFace(wall.m_mid, *ends, room)) return std::nullopt;
            DrawSign(sector, index, room);
        }
        return ends;
    }

    // The texture hangs from the top of the face.
    bool DrawFace(const CDataTexture& texture, const WallEnds& ends, FaceSpan span) {
        const TextureRef& item = TextureOf(texture);
        if (!item) return false;
        // Up is counted from the picture's bottom, so 1 is its top edge. For a face 16 units high
        // and a texture of 64 pixels, height is 16 * 8 / 64 = 2 and the face runs from -1 to 1,
        // two repeats. An offset of 8 lowers top to 0.75, which moves the picture up by 2 units.
        const double top = 1 - texture.m_dOffsetY * kWallPixelsPerOffset / item->m_nGLHeight;
        const double height = std::abs(span.top - span.bottom) * kWallPixelsPerUnit / item->m_nGLHeight;
        AddUpright({item}, ends, span, Length(ends) * kWallPixelsPerUnit / item->m_nGLWidth, {top - height, top});
        return true;
    }

    // A sign that would reach above its face is squeezed.
    void DrawSign(int sector, int wall, FaceSpan face) {
        // The wall must exist, as DrawWall has made sure for both of its calls.
        const CDataTexture& sign = WallAt(sector, wall)->m_sign;
        const TextureRef& item = TextureOf(sign);
        const std::optional<WallEnds> ends = level_.GetWallEnds(sector, wall);
        if (!item || !ends || Length(*ends) == 0) return;

        const double bottom = face.bottom + sign.m_dOffsetY;
        // The larger altitude is the lower place, so max keeps the sign under the top. With a
        // floor at 0, a ceiling at -16 and an offset of -14, a sign of 36 pixels would reach -18
        // and is squeezed into -14 to -16.
        const double top = std::max(face.top, bottom - item->m_nHeight / kSignPixelsPerUnit);
        const WallEnds place =
            GetSignEndpoints(*ends, sign.m_dOffsetX / kSignOffsetsPerUnit, item->m_nWidth / kSignPixelsPerUnit);
        // One whole picture is stretched over the place, and the negative rank puts it before the
        // wall's rank of 0.
        AddUpright({item, kSignRank}, place, {bottom, top}, 1, {0, 1});
    }

    void DrawFloor(const CDataSector& sector, std::span<const CDataVertex> outline, int rank) {
        const TextureRef& item = TextureOf(sector.m_floor);
        if (!item) return;
        std::vector<SceneVertex>& triangles = scene_.batches[{item, rank}];
        for (const CDataVertex& corner : Tessellate(outline)) {
            const ScenePoint point = Centered(corner, sector.m_dFloorAltitude);
            // Eight units make one repeat, counted from the centre of the scene, so neighbouring
            // floors share one unbroken pattern.
            triangles.emplace_back(point, point.m_dX * kFloorRepeatsPerUnit, point.m_dZ * kFloorRepeatsPerUnit);
        }
    }

    const CDataLevel& level_;
    TextureCache& textures_;
    ScenePoint center_;
    Scene scene_;
    std::map<int, TextureRef> level_textures_;
};

}  // namespace

Scene BuildLevelScene(const Document& document, const Selection& selection, TextureCache& textures) {
    const CDataLevel& level = document.Level();
    const std::set<int> sectors = GetSectorsToRender(document, selection);
    std::optional<int> single_wall;
    // With two or more items their walls are ignored and the whole sectors are drawn.
    if (selection.size() == 1 && selection.front().m_nWall >= 0) single_wall = selection.front().m_nWall;

    const Box bounds = GetRenderBounds(level, sectors, single_wall);
    const std::optional<double> scale = ScaleToFit(bounds);
    if (!scale) return {};

    // This must come before the builder asks for textures, because the builder keeps what it gets
    // for the whole scene.
    textures.DropIfStale();
    SceneBuilder builder(level, textures, bounds.Center(), *scale);
    if (single_wall) {
        builder.DrawSingleWall(selection.front().m_nSector, *single_wall);
        return builder.Take();
    }
    // The ranks cover all sectors, not just the drawn ones, so that they can be looked up by
    // sector number.
    const std::vector<int> floor_ranks = FloorRanks(level.m_pSectors);
    for (const int sector : sectors) builder.DrawSector(sector, floor_ranks[sector]);
    for (const CDataObjectItem& object : document.Objects().m_pObjects) {
        if (sectors.contains(object.m_nSector)) builder.DrawObject(object);
    }
    return builder.Take();
}

}  // namespace df::skarn
