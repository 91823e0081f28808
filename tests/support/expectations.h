#pragma once

#include <functional>
#include <string>

#include "common/base/paths.h"
#include "common/base/text.h"

namespace df {

// The text of the Error that the action throws, or "(no error)".
std::string ErrorOf(const std::function<void()>& action);

// The names of the files in a folder, in case-blind order.
Lines FileNames(const Path& folder);

}  // namespace df
