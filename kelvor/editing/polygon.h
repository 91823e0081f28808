#pragma once

#include "kelvor/level/edit_state.h"

// Regular polygons. Their walls are like the current wall of the reference sector, or like its first one.
namespace df::kelvor {

struct Polygon {
    int sides = 3;
    Real48 radius;
    Real48 center_x;
    Real48 center_z;
};

enum class PolygonForm { kGap, kSubsector, kSector };

// A hole in the sector, which becomes current.
void CreatePolygonGap(Level& level, EditState& edit, const Polygon& polygon, int sector);

// A new last sector like the reference sector. It becomes current.
void CreatePolygonSector(Level& level, EditState& edit, const Polygon& polygon, int reference_sector);

// A subsector is a gap and the sector that fills it. Like the two above, it does nothing without a reference sector.
void CreatePolygon(Level& level, EditState& edit, const Polygon& polygon, PolygonForm form, int reference_sector);

}  // namespace df::kelvor
