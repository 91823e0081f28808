#pragma once

#include "common/base/paths.h"

namespace df::sample {

// A folder that both editors accept as the game's: its four GOBs, an LFD and a DARK.EXE, all made by this code.
void WriteStandInGame(const Path& folder);

// The sample level as the main editor's project SAMPLE in a program directory. Returns the project file.
Path WriteSampleProject(const Path& program_dir);

// The sample level in a GOB, which the second editor opens.
void WriteSampleGob(const Path& file);

}  // namespace df::sample
