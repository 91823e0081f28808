#pragma once

#include <optional>
#include <string_view>

#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

// Each is missing when it could not be written.
struct ConversionFiles {
    std::optional<Path> resource_list;
    std::optional<Path> log;
};

// Makes a map of the WAD the open level of the workspace's project. The level is only in memory, and modified; its
// INF and resource list go into the project's folder, and the log beside the project file. One that cannot be written
// is reported, and the level is kept. When it throws "Invalid WAD file", nothing has changed.
ConversionFiles ConvertWADMap(const Path& wad, std::string_view map_name, Workspace& workspace, Prompter& prompter,
                              Progress& progress);

}  // namespace df::kelvor
