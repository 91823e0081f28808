#pragma once

#include <string>
#include <string_view>

#include "common/base/files.h"
#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/level/edit_state.h"

// The LEV file: the level's geometry.
namespace df::kelvor {

// Replaces the sectors, the texture table and the layer bounds, and the header values that the text holds.
// When it throws, the level is as it was.
void ParseLEV(std::string_view text, Level& level, Progress& progress);

// Rebuilds TextureList from the names in use.
std::string FormatLEV(Level& level, Progress& progress);

// False, after a message, when the file does not exist. The lowest layer becomes the current one.
bool LoadLEVFile(const Path& path, Level& level, EditState& edit, Prompter& prompter, Progress& progress);

// The caller commits the file, once the O file is on the disk as well.
void SaveLEVFile(FileReplacement& file, Level& level, Progress& progress);

}  // namespace df::kelvor
