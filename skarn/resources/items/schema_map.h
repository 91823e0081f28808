#pragma once

#include <string>
#include <string_view>

#include "skarn/preview/picture_writers.h"

// The text file that tells how the exported bitmaps of a sprite fit together.
namespace df::skarn {

inline constexpr std::string_view kSchemaMapName = "schema.map";

std::string WriteSchemaMap(std::string_view wax_name, const WaxSchema& schema);

// The lines in lower case. Throws when the first line is not this program's, when there is no scene, or when a section
// has fewer lines than it counts.
WaxSchema ReadSchemaMap(std::string_view text);

// The bitmap that a cell line, as it was read, names; empty when it names none.
std::string_view BitmapOfCellLine(std::string_view line);

}  // namespace df::skarn
