#pragma once

#include <string>
#include <string_view>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/level/level.h"

// The O file: the level's objects.
namespace df::kelvor {

// The colours in which the map draws objects: a section for each resource name.
class ObjectColours {
public:
    ObjectColours() = default;
    explicit ObjectColours(const Path& file) : ini_(IniFile::Load(file)) {}

    Colour Of(std::string_view data_name) const { return ini_.ReadInteger(data_name, "COLOR", kDefaultObjectColour); }

private:
    IniFile ini_;
};

// Those of "OB_COLS.KLV" in the data folder.
ObjectColours LoadObjectColours(const Path& program_dir);

// Whether the logic makes the object a generator of others.
bool IsGenerator(const Lines& sequence);

// Replaces the objects and the four resource tables, and the header values that the text holds.
// When it throws, the level is as it was.
void ParseO(std::string_view text, const ObjectColours& colours, Level& level, Progress& progress);

// Rebuilds the four resource tables from the names in use.
std::string FormatO(Level& level, Progress& progress);

// False, after a message, when the file does not exist.
bool LoadOFile(const Path& path, const ObjectColours& colours, Level& level, Prompter& prompter, Progress& progress);

// The caller commits the file, once the LEV file is on the disk as well.
void SaveOFile(FileReplacement& file, Level& level, Progress& progress);

}  // namespace df::kelvor
