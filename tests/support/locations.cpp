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

}  // namespace df
