#pragma once

#include "kelvor/workspace/settings.h"

namespace df::kelvor {

// The user's own programs: two lists in the data folder that belong together line by line.
struct ExternalTools {
    Lines labels;
    Lines commands;
    bool complete = true;  // false when the file of a list is missing
};

ExternalTools ReadExternalTools(const Settings& settings);
void WriteExternalTools(const Settings& settings, const ExternalTools& tools);

}  // namespace df::kelvor
