#pragma once

#include "kelvor/level/edit_state.h"
#include "kelvor/level/level.h"
#include "kelvor/workspace/settings.h"

namespace df::kelvor {

// All the state of the main editor. It is made in main, or by a test, and outlives the windows that refer to it.
struct Workspace {
    Level level;
    EditState edit;
    Settings settings;
};

}  // namespace df::kelvor
