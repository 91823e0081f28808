#pragma once

#include <optional>
#include <string_view>

#include "kelvor/level/edit_state.h"

// Questions about the level. None changes it, and none follows a number that points at nothing.
namespace df::kelvor {

// The first sector of exactly that name.
std::optional<int> FindSectorByName(const Level& level, std::string_view name);

// The sector of the layer under the point, judged by the nearest wall to its left or right.
std::optional<int> GetNearestSC(const Level& level, int layer, double x, double z);

// That sector and its nearest wall, which is kNone when no wall lies beside, above or below the point.
std::optional<SectorItem> GetNearestWL(const Level& level, int layer, double x, double z);

// Vertices and objects are found up to about 316 units away.
std::optional<SectorItem> GetNearestVX(const Level& level, int layer, double x, double z);
std::optional<SectorItem> GetNearestOtherVX(const Level& level, int layer, double x, double z, SectorItem except);

// An object that lies in no sector is on every layer.
bool IsObjectOnLayer(const Level& level, const TOB& object, int layer);

// Among the objects that pass the filter and lie on the layer or in no sector.
std::optional<int> GetNearestOB(const Level& level, int layer, Difficulty filter, double x, double z);

// The last wall that starts, or ends, at the vertex.
std::optional<int> GetWLfromLeftVX(const TSECTOR& sector, int vertex);
std::optional<int> GetWLfromRightVX(const TSECTOR& sector, int vertex);

bool ObjectPassesDiffFilter(Difficulty filter, int diff);

}  // namespace df::kelvor
