#pragma once

#include <string>
#include <vector>

#include "common/base/paths.h"

namespace df {

struct ProcessResult {
    int status = 0;      // the exit status, or minus the signal that ended it
    std::string output;  // standard output and standard error
    long peak_kilobytes = 0;
};

// Runs a program, found through PATH, to its end.
ProcessResult RunProcess(const std::vector<std::string>& command, const Path& working_folder = ".");

}  // namespace df
