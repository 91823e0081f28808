#pragma once

#include "kelvor/workspace/settings.h"

// Reading and writing "kelvor.ini". The writers throw "Unable to write to " and its path.
namespace df::kelvor {

inline constexpr std::string_view kProgramCopyright = "KELVOR (c) the KELVOR developers";
inline constexpr std::string_view kProgramContact = "kelvor@example.org";
inline constexpr std::string_view kGameCopyright = "DARK FORCES (c) 1994 LucasArts";

// What the file lacks has its default.
Settings ReadSettings(const Path& program_dir);

// Sets the map's colours back to those of the file.
void RereadColours(Settings& settings);

// The program's name and version and the notices, which nothing reads.
void WriteProgramKeys(const Settings& settings);

// All that the options dialog edits.
void WriteOptions(const Settings& settings);

// What changes while the program runs: the four histories and the palette contrast.
void WriteSessionKeys(const Settings& settings);

}  // namespace df::kelvor
