/*
 * Checks the folders the user names for the game and picks the program that starts it. A folder
 * counts as right when a known file is found in it, and the answer is the folder of that file, not
 * the text that was typed.
 */
#include "skarn/app/game.h"

#include <unistd.h>

#include "common/base/files.h"

namespace df::skarn {
namespace {

// The parent of the found file is returned, so "dark/textures.gob" yields the folder "dark"
// itself. An empty folder is refused first, as the file would otherwise be sought in the current
// folder.
std::optional<Path> FolderHolding(const Path& folder, const Path& file) {
    const std::optional<Path> found = folder.empty() ? std::nullopt : FindFile(folder / file);
    if (!found) return std::nullopt;
    return std::filesystem::absolute(*found).parent_path();
}

// On a DOS file system every file counts as executable, so the permission alone says little.
bool IsNativeProgram(const Path& file) {
    // Checked before the file is mapped, which needs it to be readable.
    if (access(file.c_str(), R_OK | X_OK) != 0) return false;
    const MappedFile program(file);
    return AsText(program.View()).starts_with("\177ELF") || AsText(program.View()).starts_with("#!");
}

}  // namespace

Path RequireCdFolder(const Path& folder) {
    for (const char* file : {"textures.gob", "dark/textures.gob"}) {
        if (const std::optional<Path> found = FolderHolding(folder, file)) return *found;
    }
    throw Error("The path to the Dark Forces CD-ROM is illegal.");
}

Path RequireInstallFolder(const Path& folder) {
    if (const std::optional<Path> found = FolderHolding(folder, "sounds.gob")) return *found;
    throw Error("The path to the Dark Forces\nInstalled directory is illegal.");
}

Path GameProgram(const AppState& app) {
    const std::optional<Path> game = FindFile(app.m_strInstall / "dark.exe");
    return game && IsNativeProgram(*game) ? *game : app.program_dir / "DARK.PIF";
}

}  // namespace df::skarn
