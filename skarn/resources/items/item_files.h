#pragma once

#include "common/formats/palette.h"
#include "skarn/resources/items/item_tree.h"

// From a file of the game to a folder of bitmaps, and back.
namespace df::skarn {

// Writes the pictures of an opened file, and a sprite's schema map, into the folder that the chosen file stands for;
// that file becomes an empty one. Of what the folder held, only the files of an earlier export go, and only once the
// new ones are written. Returns the names of the bitmaps that are missing because their pictures are damaged.
Lines ExportItems(const ItemTree& tree, const Palette& game_palette, const Path& chosen);

bool NeedsSchemaMap(const Path& output);

// Builds a BM, FME or WAX, as the extension says, from a folder of bitmaps. What is refused leaves the output as it is.
void SaveItemFile(const ItemTree& folder, const Path& output, const Path& schema_map = {});

}  // namespace df::skarn
