#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

#include "common/base/paths.h"

class QWidget;

// Programs start with an argument list, never through a shell.
namespace df {

// The program that a setting names: a path, a name in the folder (in any case), or a name on the search path.
// Throws when there is none.
Path FindProgram(const Path& program, const Path& folder);

// Starts the program in the folder and does not wait for it. Throws when it cannot start.
void StartProgram(const Path& program, const QStringList& arguments, const Path& folder);

// The same, and once the program has ended, `ended` is called with its exit status, or with none when a signal ended
// it.
void StartProgram(const Path& program, const QStringList& arguments, const Path& folder,
                  std::function<void(std::optional<int> status)> ended);

// Hands the file to the desktop's editor or viewer for its kind, and does not wait. When the desktop has none, a text
// file is shown read-only in a window of the owner's, and of any other file a message box with the caption says so.
void OpenWithDesktop(QWidget* owner, const Path& file, std::string_view caption = {});

}  // namespace df
