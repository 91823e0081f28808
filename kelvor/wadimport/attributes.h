#pragma once

#include <string_view>

#include "kelvor/wadimport/conversion.h"

// What the game needs to know of sectors and walls beyond their shape.
namespace df::kelvor {

// Damage, secrets and skies. Chooses the SkyName.
void ConvertSectorTypes(Conversion& conversion, std::string_view map_name);

void ConvertLinedefFlags(Conversion& conversion);

// The first sector of a tag has its master name, and the others are its slaves, numbered from 1.
void NameTaggedSectors(Conversion& conversion);

void CreateAdjoins(Conversion& conversion);

// DOOM hangs a texture from the top and shifts it downwards; the game stands it on the bottom and shifts it upwards.
void ConvertTexturing(Conversion& conversion);

}  // namespace df::kelvor
