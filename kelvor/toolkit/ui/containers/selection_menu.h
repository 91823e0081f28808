#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace df::kelvor {

class NameList;

// Gives the list its popup menu: all, none, invert, a "Select" command for each mask, and one for each level.
void AddSelectionMenu(NameList& list, const QString& name, std::span<const std::string_view> masks,
                      std::span<const std::string_view> level_masks);

}  // namespace df::kelvor
