#pragma once

#include "common/base/paths.h"

namespace df::kelvor {

// What the toolkit remembers from one opening to the next.
struct ToolkitState {
    Path ToolkitFile;  // the file last clicked
    int ANIMFrame = 0;
};

}  // namespace df::kelvor
