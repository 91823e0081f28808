#pragma once

#include "skarn/document/app_state.h"

// Where the game lies, and how it is started.
namespace df::skarn {

// Both give the folder as it is spelled on disk, without a slash at its end, or throw the message for the user.
// The CD's files may also lie in its folder "dark".
Path RequireCdFolder(const Path& folder);
Path RequireInstallFolder(const Path& folder);

// "dark.exe" when this system can run it, else the launcher script beside the editor.
Path GameProgram(const AppState& app);

}  // namespace df::skarn
