#pragma once

#include "common/base/bytes.h"
#include "skarn/document/level.h"
#include "skarn/document/objects.h"

// The records as bytes, for the internal clipboard. Textures travel by name, so that a record can be loaded into
// another level, whose table then gains the names that it lacks.
namespace df::skarn {

// Without its layer, and without the links of its walls.
void StoreSector(ByteWriter& archive, const CDataSector& sector, const CDataLevel& level);
CDataSector LoadSector(ByteReader& archive, CDataLevel& level, int layer);

// Without its sector.
void StoreObject(ByteWriter& archive, const CDataObjectItem& object);
CDataObjectItem LoadObject(ByteReader& archive);

}  // namespace df::skarn
