#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/base/progress.h"
#include "kelvor/level/edit_state.h"

namespace df::kelvor {

// The sector, wall or object that a finding is about.
struct FaultyItem {
    Mode mode = Mode::kSectors;
    int number = 0;  // of the sector or the object
    int wall = 0;
};

// A heading or a finding.
struct ReportLine {
    std::string text;
    std::optional<FaultyItem> item;
};

// On the way, the objects that lie in no sector get the one that holds them.
std::vector<ReportLine> ConsistencyReport(Level& level, Progress& progress);

// The map has to be in the item's mode already, since a change of mode picks a current wall of its own.
void MakeCurrent(EditState& edit, const FaultyItem& item);

}  // namespace df::kelvor
