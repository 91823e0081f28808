#pragma once

#include <span>

#include "common/base/paths.h"
#include "skarn/document/document.h"

// A document is stored as a project file, ".skn", which is its view state followed by its GOB, or as the GOB alone,
// ".gob". Any other extension is refused with "Unexpected file format.".
namespace df::skarn {

// These two leave the document unmodified, or throw and leave document and file as they were.
void LoadDocument(Document& document, const Path& path, const LevelChooser& choose_level = {});
void SaveDocument(Document& document, const Path& path);

// Writes "testlevl.gob" into the game's installation folder.
void SaveTestGob(CDataProject& project, const Path& install_folder);
inline constexpr std::string_view kTestGobName = "testlevl.gob";

// One GOB with the levels of all projects that hold exactly one, each under its LEVELNAME, and the other entries of
// the first of them. Throws when there is no such project, and when names collide or do not fit.
Bytes CombineLevels(std::span<CDataProject* const> projects);

}  // namespace df::skarn
