#pragma once

#include <string_view>

#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

// A project is a ".KVP" file that names a folder and the base name of the level files in it.
namespace df::kelvor {

inline constexpr std::string_view kProjectSection = "KELVOR Project";
inline constexpr std::string_view kBackupFolder = "BACKUPS";
inline constexpr char kOpenProjectCaption[] = "KELVOR Mapper - Open Project";

// The text that describes the project to its players; it lies beside the project file.
Path DescriptionFile(const Path& project_file);

// Makes the project's level the open one. When that fails, by an error or with false after a message, the workspace
// is as it was. A missing O file and a faulty INF file are reported, and the level opens.
bool LoadProject(const Path& project_file, Workspace& workspace, Prompter& prompter, Progress& progress);

// Makes the backups, then replaces the LEV and O files. When it throws before that, the level stays modified.
void SaveProject(Workspace& workspace, Prompter& prompter, Progress& progress);

// Offers to save a modified level. False when the user cancels the command that asked.
bool OfferToSave(std::string_view caption, Workspace& workspace, Prompter& prompter, Progress& progress);

// The view and the project's paths stay.
void CloseLevel(Workspace& workspace);

}  // namespace df::kelvor
