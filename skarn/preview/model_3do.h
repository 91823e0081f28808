#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "skarn/document/records.h"

// The game's 3-D objects. Y grows downwards, as in a level. Indices keep whatever value the file gave them.
namespace df::skarn {

struct C3doVertex {
    double m_dX = 0;
    double m_dY = 0;
    double m_dZ = 0;

    bool operator==(const C3doVertex&) const = default;
};

struct C3doTexVertex {
    double m_dU = 0;
    double m_dV = 0;
};

struct C3doTexTriangle {
    int m_nA = 0;
    int m_nB = 0;
    int m_nC = 0;

    std::array<int, 3> Corners() const { return {m_nA, m_nB, m_nC}; }
};

struct C3doTexQuad {
    int m_nA = 0;
    int m_nB = 0;
    int m_nC = 0;
    int m_nD = 0;

    std::array<int, 4> Corners() const { return {m_nA, m_nB, m_nC, m_nD}; }
};

// A polygon's line is that of its texture polygon, followed by a palette index and a word for the shading.
struct C3doTriangle : C3doTexTriangle {
    int m_nColor = 0;
    std::string m_strFill;
};

struct C3doQuad : C3doTexQuad {
    int m_nColor = 0;
    std::string m_strFill;
};

struct C3doObject {
    std::string m_strName;
    int m_nTexture = -1;  // in the model's table; -1 for none
    std::vector<C3doVertex> m_pVertices;
    std::vector<C3doQuad> m_pQuads;
    std::vector<C3doTriangle> m_pTriangles;
    std::vector<C3doTexVertex> m_pTexVertices;
    std::vector<C3doTexQuad> m_pTexQuads;  // one for each quad
    std::vector<C3doTexTriangle> m_pTexTriangles;
};

// A quad or a triangle with its indices followed.
struct ModelFace {
    std::vector<C3doVertex> corners;
    std::vector<C3doTexVertex> texture_corners;  // none, or one for each corner
    int color = 0;
};

// The quads, then the triangles; without those that name a vertex which does not exist.
std::vector<ModelFace> FacesOf(const C3doObject& object);

// Grows around points. While it holds none, its minima lie above its maxima.
struct Box {
    static constexpr double kFar = 1e11;

    C3doVertex min = {kFar, kFar, kFar};
    C3doVertex max = {-kFar, -kFar, -kFar};

    void Add(const C3doVertex& point);
    C3doVertex Center() const;
    double LargestExtent() const;
};

struct C3doModel {
    std::string m_strVersion;
    std::string m_strName;
    std::string m_strPalette;
    NameTable m_pTextures;
    std::vector<C3doObject> m_pObjects;

    // Empty when the index names no entry.
    std::string GetTextureName(int index) const;
    // Around the vertices that polygons use.
    Box GetBounds() const;
};

// Takes what it recognises and reports nothing.
C3doModel Read3do(std::string_view text);

}  // namespace df::skarn
