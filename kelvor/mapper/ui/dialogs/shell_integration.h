#pragma once

#include "common/base/paths.h"

// The program's entries in the user's desktop. Making them again replaces them.
namespace df::kelvor {

void AssociateProjectFiles(const Path& program_dir);
void AssociateGOBFiles(const Path& program_dir);
void AssociateLFDFiles(const Path& program_dir);

// The submenu "KELVOR", with the program, its help and the notes on the game's formats.
void CreateProgramGroup(const Path& program_dir);

}  // namespace df::kelvor
