#pragma once

#include <string>

#include "skarn/resources/items/item_tree.h"

namespace df::skarn {

// From the tree's file, fills in the items below its root, its cell offsets and its schema. Throws DamagedData.
void OutlineWax(ItemTree& tree);

// "cell0007.bmp"
std::string CellFileName(int cell);

}  // namespace df::skarn
