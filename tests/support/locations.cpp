/*
 * Builds its paths from macros set by the build and from a fixed system folder, and switches the
 * process's current folder for as long as a WorkingFolder lives.
 */
#include "tests/support/locations.h"

namespace df {

Path SourceDataFolder() {
    return Path(SUITE_SOURCE_DIR) / "data";
}

void InstallData(const Path& program_dir) {
    std::filesystem::copy(SourceDataFolder(), program_dir, std::filesystem::copy_options::recursive);
}

Path BuiltProgram(std::string_view name) {
    return Path(SUITE_PROGRAM_DIR) / name;
}

Path FreedoomWad(std::string_view name) {
    return Path("/usr/share/games/doom") / name;
}

WorkingFolder::WorkingFolder(const Path& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

WorkingFolder::~WorkingFolder() {
    // A destructor must not throw, so a failure is dropped.
    std::error_code error;
    std::filesystem::current_path(before_, error);
}

}  // namespace df
