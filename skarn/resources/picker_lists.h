#pragma once

#include <string>
#include <string_view>

#include "common/base/text.h"
#include "skarn/preview/resource_kind.h"

// What the resource picker offers. A kind is named by its extension.
namespace df::skarn {

// The first holds all of the kind.
Lines PickerCategories(std::string_view extension);

// The game's and the level's resources of that category, in lower case and sorted.
Lines PickerNames(const CDataProject& project, CGameCatalog& catalog, std::string_view extension, int category);

// What a sprite does in that action.
std::string ActionName(int action);
// The angle of that view, as "011.25".
std::string ViewName(int view);

}  // namespace df::skarn
