#pragma once

#include <vector>

#include "kelvor/level/level.h"

namespace df::kelvor {

// Finds the sector that contains a point, in a level of one layer that does not change meanwhile.
class SectorLocator {
public:
    explicit SectorLocator(const Level& level);

    // A point that no closed sector contains is judged by the nearest wall; kNone when that fails too.
    int SectorAt(double x, double z) const;

private:
    struct Outline {
        int sector;
        double min_x, min_z, max_x, max_z;
    };

    const Level& level_;
    std::vector<Outline> outlines_;  // the smallest first: a sloppy map may lay one sector over another without a hole
};

}  // namespace df::kelvor
