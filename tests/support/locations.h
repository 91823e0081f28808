#pragma once

#include "common/base/paths.h"

namespace df {

// The data folder of the source tree. It is laid out like a program directory, but is not to be written to.
Path SourceDataFolder();

// Copies what is installed beside the programs into a folder, which can then serve as the program directory.
void InstallData(const Path& program_dir);

// The executable of that name as it was built. The test's target has to depend on it.
Path BuiltProgram(std::string_view name);

// "freedoom1.wad" or "freedoom2.wad" of Debian's freedoom package.
Path FreedoomWad(std::string_view name);

// The current folder is that folder for the life of the object.
class WorkingFolder {
public:
    explicit WorkingFolder(const Path& folder);
    WorkingFolder(const WorkingFolder&) = delete;
    ~WorkingFolder();

private:
    Path before_;
};

}  // namespace df
