#pragma once

#include <QStringList>

#include "common/base/paths.h"

// Programs start with an argument list, never through a shell.
namespace df {

// The program that a setting names: a path, a name in the folder (in any case), or a name on the search path.
// Throws when there is none.
Path FindProgram(const Path& program, const Path& folder);

// Starts the program in the folder and does not wait for it. Throws when it cannot start.
void StartProgram(const Path& program, const QStringList& arguments, const Path& folder);

// Hands the file to the desktop's editor or viewer for its kind. Throws when that fails.
void OpenWithDesktop(const Path& file);

}  // namespace df
