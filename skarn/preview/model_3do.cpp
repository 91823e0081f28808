/*
 * Resolves the indices of a 3-D object into faces with real corners, and measures a model by them.
 * FacesOf is the one place that decides which polygons are usable, and GetBounds relies on it.
 */
#include "skarn/preview/model_3do.h"

#include <algorithm>

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

// Nothing unless all of them exist.
template <typename Item, std::size_t Count>
std::vector<Item> ItemsAt(const std::vector<Item>& list, const std::array<int, Count>& indices) {
    std::vector<Item> items;
    for (const int index : indices) {
        // One bad index discards the whole polygon, since the remaining corners would form a
        // different shape.
        if (!HasIndex(list, index)) return {};
        items.push_back(list[index]);
    }
    return items;
}

template <typename Polygon, typename TexPolygon>
void AddFaces(std::vector<ModelFace>& faces, const C3doObject& object, const std::vector<Polygon>& polygons,
              const std::vector<TexPolygon>& texture_polygons) {
    for (int i = 0; i < CountOf(polygons); ++i) {
        ModelFace face{.corners = ItemsAt(object.m_pVertices, polygons[i].Corners()), .color = polygons[i].m_nColor};
        if (face.corners.empty()) continue;
        // Polygon and texture polygon belong together by position. If the latter is missing or
        // names a bad vertex, the face stays, but without texture corners.
        if (const TexPolygon* texture_polygon = ItemAt(texture_polygons, i)) {
            face.texture_corners = ItemsAt(object.m_pTexVertices, texture_polygon->Corners());
        }
        faces.push_back(std::move(face));
    }
}

}  // namespace

std::vector<ModelFace> FacesOf(const C3doObject& object) {
    std::vector<ModelFace> faces;
    AddFaces(faces, object, object.m_pQuads, object.m_pTexQuads);
    AddFaces(faces, object, object.m_pTriangles, object.m_pTexTriangles);
    return faces;
}

void Box::Add(const C3doVertex& point) {
    min = {std::min(min.m_dX, point.m_dX), std::min(min.m_dY, point.m_dY), std::min(min.m_dZ, point.m_dZ)};
    max = {std::max(max.m_dX, point.m_dX), std::max(max.m_dY, point.m_dY), std::max(max.m_dZ, point.m_dZ)};
}

// For an empty box the bounds cancel out, so the centre is 0, 0, 0.
C3doVertex Box::Center() const {
    return {(min.m_dX + max.m_dX) / 2, (min.m_dY + max.m_dY) / 2, (min.m_dZ + max.m_dZ) / 2};
}

// Negative for an empty box, -2e11, so a caller that divides by it or scales with it has to check
// first.
double Box::LargestExtent() const {
    return std::max({max.m_dX - min.m_dX, max.m_dY - min.m_dY, max.m_dZ - min.m_dZ});
}

std::string C3doModel::GetTextureName(int index) const {
    const CDataNameEntry* entry = ItemAt(m_pTextures, index);
    return entry != nullptr ? entry->m_strName : "";
}

Box C3doModel::GetBounds() const {
    Box bounds;
    for (const C3doObject& object : m_pObjects) {
        // Goes through the faces and not the vertex list, so a stray vertex that no usable polygon
        // names does not enlarge the box.
        for (const ModelFace& face : FacesOf(object)) {
            for (const C3doVertex& corner : face.corners) bounds.Add(corner);
        }
    }
    return bounds;
}

}  // namespace df::skarn
