#pragma once

#include "common/base/paths.h"
#include "kelvor/level/level.h"

// The sector list file, from which the INF editor offers sector names.
namespace df::kelvor {

// It lies beside the INF file.
Path SectorListFileOf(const Path& inf_file);

// One name a line, in the order of the sectors. When no sector has a name the file is left as it is.
void WriteSectorList(const Level& level, const Path& file);

}  // namespace df::kelvor
