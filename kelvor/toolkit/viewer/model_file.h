#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/real48.h"

// As much of a 3DO text as it takes to draw its outlines.
namespace df::kelvor {

struct T3DO_VERTEX {
    Real48 X;
    Real48 Y;
    Real48 Z;
};

// The corners A, B, C and D, as numbers of their object's vertices.
using T3DO_TRIANGLE = std::array<int, 3>;
using T3DO_QUAD = std::array<int, 4>;

struct T3DO_object {
    std::string Name;
    std::vector<T3DO_VERTEX> Vertices;
    std::vector<T3DO_TRIANGLE> Triangles;
    std::vector<T3DO_QUAD> Quads;
};

// There is at least one object, and every corner names a vertex; otherwise it throws DamagedData.
std::vector<T3DO_object> Read3DO(std::string_view text);

}  // namespace df::kelvor
