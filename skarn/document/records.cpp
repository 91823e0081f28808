#include "skarn/document/records.h"

#include <algorithm>
#include <cmath>

#include "common/base/numbers.h"

namespace df::skarn {

std::vector<int> CDataSector::GetWallLoops() const {
    std::vector<int> bounds = {0};
    for (int i = 0; i < CountOf(m_pWalls); ++i) {
        if (m_pWalls[i].m_nRight == m_pWalls[bounds.back()].m_nLeft) bounds.push_back(i + 1);
    }
    return bounds;
}

int CDataSector::GetLoopLength(int wall) const {
    const std::vector<int> bounds = GetWallLoops();
    const auto end = std::ranges::upper_bound(bounds, wall);
    return end == bounds.begin() || end == bounds.end() ? 0 : *end - *std::prev(end);
}

int AddName(NameTable& table, std::string_view name) {
    return table.emplace_back(CDataNameEntry{CountOf(table), std::string(name)}).m_nIndex;
}

// Dividing gives the very number that its two decimals are read back as, so a rounded position still equals one
// from a file. Adding zero takes the sign from a negative zero.
double RoundToHundredth(double value) {
    const double hundredths = value * 100;
    if (!std::isfinite(hundredths)) return value;
    return std::trunc(hundredths + std::copysign(0.5, hundredths)) / 100 + 0.0;
}

double Distance2D(double x1, double z1, double x2, double z2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (z1 - z2) * (z1 - z2));
}

}  // namespace df::skarn
