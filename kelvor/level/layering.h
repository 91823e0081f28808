#pragma once

#include <optional>

#include "common/base/progress.h"
#include "kelvor/level/level.h"

// Giving objects the sector that holds them.
namespace df::kelvor {

// The sector under the object whose floor and ceiling enclose it, on the lowest layer that has one.
std::optional<int> FindObjectSector(const Level& level, int object);

// False, with nothing changed, when no sector holds it.
bool LayerObject(Level& level, int object);

// For every object that names no sector.
void LayerUnplacedObjects(Level& level);
void LayerObjects(Level& level, Progress& progress);

}  // namespace df::kelvor
