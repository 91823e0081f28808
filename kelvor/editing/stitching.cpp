/*
 * Carries texture offsets and sector values along a multiselection in its own order. The stitching
 * functions pass a lambda to one shared helper, which gathers the walls with their lengths and
 * floor altitudes and runs the lambda for each chosen texture. Distribution fills in the sectors
 * between the first and the last. A selection that is too short leaves the level untouched.
 */
#include "kelvor/editing/stitching.h"

#include <cmath>

#include "kelvor/level/measures.h"

namespace df::kelvor {
namespace {

struct RunWall {
    TWALL* wall;
    double length;
    double floor;
};

using Run = std::vector<RunWall>;

// Calls the function with the multiselected walls, once for each chosen texture.
template <typename Function>
void Stitch(Level& level, const EditState& edit, StitchedTextures textures, Function stitch) {
    Run run;
    // A key without a wall is dropped, so the walls before and after it follow each other directly
    // in the run.
    for (const SectorItem key : edit.WLMultis) {
        TWALL* wall = WallAt(level, key);
        if (wall != nullptr) run.push_back({wall, WallLength(level, key), level.SectorList[key.sector].FloorAlt});
    }
    if (CountOf(run) < kFewestStitchedWalls) return;
    if (textures.mid) stitch(run, &TWALL::MidTx);
    if (textures.top) stitch(run, &TWALL::TopTx);
    if (textures.bot) stitch(run, &TWALL::BotTx);
    level.Modified = true;
}

}  // namespace

void StitchHorizontalFromStart(Level& level, const EditState& edit, StitchedTextures textures) {
    Stitch(level, edit, textures, [](const Run& run, TTEXTURE TWALL::*texture) {
        // Forward, since each offset builds on the one just written: offset 1 and lengths 10 and
        // 20 give 11, then 31.
        for (int i = 1; i < CountOf(run); ++i) {
            (run[i].wall->*texture).OffsX = (run[i - 1].wall->*texture).OffsX + run[i - 1].length;
        }
    });
}

void StitchHorizontalToEnd(Level& level, const EditState& edit, StitchedTextures textures) {
    Stitch(level, edit, textures, [](const Run& run, TTEXTURE TWALL::*texture) {
        // Backward from the last wall, whose own length plays no part.
        for (int i = CountOf(run) - 2; i >= 0; --i) {
            (run[i].wall->*texture).OffsX = (run[i + 1].wall->*texture).OffsX - run[i].length;
        }
    });
}

void StitchVertical(Level& level, const EditState& edit, StitchedTextures textures) {
    Stitch(level, edit, textures, [](const Run& run, TTEXTURE TWALL::*texture) {
        // Measured from the first wall, not the previous one: floors of 0, 8 and 0 turn offset 2
        // into 2, 10 and 2.
        for (int i = 1; i < CountOf(run); ++i) {
            (run[i].wall->*texture).OffsY = (run[0].wall->*texture).OffsY + run[i].floor - run[0].floor;
        }
    });
}

void DistributeSectors(Level& level, const EditState& edit, DistributedValues values) {
    std::vector<TSECTOR*> row;
    for (const int number : edit.SCMultis) {
        if (TSECTOR* sector = ItemAt(level.SectorList, number)) row.push_back(sector);
    }
    if (CountOf(row) < kFewestDistributedSectors) return;

    const TSECTOR& first = *row.front();
    const TSECTOR& last = *row.back();
    const int steps = CountOf(row) - 1;
    // The ends are skipped because every step reads them.
    for (int i = 1; i < steps; ++i) {
        const auto rise = [&](double from, double to) { return (to - from) * i / steps; };
        TSECTOR& sector = *row[i];
        if (values.floors) sector.FloorAlt = first.FloorAlt + rise(first.FloorAlt, last.FloorAlt);
        if (values.ceilings) sector.CeilingAlt = first.CeilingAlt + rise(first.CeilingAlt, last.CeilingAlt);
        if (values.ambient) {
            // By default lrint rounds halves to even, so rises of 0.5 and 1.5 become 0 and 2.
            sector.Ambient = first.Ambient + static_cast<int>(std::lrint(rise(first.Ambient, last.Ambient)));
        }
    }
    level.Modified = true;
}

}  // namespace df::kelvor
