#pragma once

#include <string_view>

#include "common/base/prompter.h"
#include "kelvor/workspace/settings.h"

namespace df::kelvor {

// Looks for the game's program and its four GOB files, and notes in the settings where those lie.
// False, after a warning, at the first that is missing.
bool CheckDFInstallation(Settings& settings, Prompter& prompter);

// Whether a GOB of that base name would take the place of one of the game's own.
bool IsGameGOBName(std::string_view base_name);

}  // namespace df::kelvor
