#pragma once

#include <string_view>

#include "skarn/document/document.h"

// What the sector and wall panes write. The selection's first entry must name an item; further entries that name none
// are passed over.
namespace df::skarn {

// Whether the level's files would give the name back: as one word, and not as a comment.
bool IsStorableName(std::string_view name);

// Replaces the first selected sector, whose logic follows a new name. The others take its light, floor and ceiling
// texture.
void StoreSelectedSectors(Document& document, const CDataSector& edited);

// Replaces the first selected wall. The others take its flags, light and textures.
void StoreSelectedWalls(Document& document, const CDataWall& edited);

}  // namespace df::skarn
