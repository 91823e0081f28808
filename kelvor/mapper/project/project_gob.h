#pragma once

#include <optional>

#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

// Offers to save, then packs the files of the project's folder into a GOB in the game's folder and puts the
// description beside it. Returns the GOB; nothing when no level is open or the user cancels.
std::optional<Path> CreateProjectGOB(Workspace& workspace, Prompter& prompter, Progress& progress);

}  // namespace df::kelvor
