#pragma once

#include "skarn/document/level.h"
#include "skarn/document/objects.h"
#include "skarn/views/geometry/point.h"

namespace df::skarn {

inline Point PlaceOf(const CDataObjectItem& object) {
    return {object.m_dX, object.m_dZ};
}

inline void MoveTo(CDataObjectItem& object, Point place) {
    object.m_dX = place.x;
    object.m_dZ = place.z;
}

// Numbers the object, registers its resource, and returns its index.
int AppendObject(CDataObjectFile& objects, CDataObjectItem object);

// Gives each object the first sector whose outline, floor and ceiling enclose it, or -1.
void AssignObjectsToSectors(const CDataLevel& level, CDataObjectFile& objects);

// An object outside all sectors is on every layer.
bool IsOnLayer(const CDataLevel& level, const CDataObjectItem& object, int layer);

}  // namespace df::skarn
