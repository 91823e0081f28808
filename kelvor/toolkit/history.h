#pragma once

#include <vector>

#include "common/base/paths.h"

namespace df::kelvor {

// Histories hold the most recent file first.
inline void MoveToTop(std::vector<Path>& history, const Path& file) {
    std::erase(history, file);
    history.insert(history.begin(), file);
}

}  // namespace df::kelvor
