#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The game's files come from a system that ignores case, so existing files are found in any spelling.
namespace df {

using Path = std::filesystem::path;

// A path as a settings or project file holds it: a backslash counts as a slash.
Path PathFromText(std::string_view text);

// The path with every part that exists in another case spelled as it is on disk. Use it for reading and for
// writing, so that a file is replaced and does not get a twin.
Path ResolveNoCase(const Path& path);

// A path that the user gave, as it is shown and remembered: absolute, without "." and ".." parts or a closing slash,
// and spelled as on disk, so that one file has one spelling. A link is kept, except that ".." after it goes to the
// folder above its target, as it does when the path is opened.
Path PlainPath(const Path& path);

// The ordinary file, or the folder, of that path in any case.
std::optional<Path> FindFile(const Path& path);
std::optional<Path> FindFolder(const Path& path);

// The extension is given with its dot.
bool HasExtension(const Path& path, std::string_view extension);
Path WithExtension(Path path, std::string_view extension);

// Whether a name from a container or a list can be used as a file name without leaving its folder.
bool IsBareName(std::string_view name);

// Case-blind patterns with "*" and "?", separated by ";". "*.*" also takes names without a dot.
bool MatchesMask(std::string_view name, std::string_view masks);

// The ordinary files, or the folders, directly in a folder, in case-blind order. None when it cannot be read.
std::vector<Path> ListFiles(const Path& folder, std::string_view masks = "*");
std::vector<Path> ListFolders(const Path& folder);

bool IsSameFile(const Path& a, const Path& b);

// The folder of the running executable.
Path ExecutableFolder();

// $XDG_CONFIG_HOME and $XDG_DATA_HOME with their defaults.
Path UserConfigFolder();
Path UserDataFolder();

}  // namespace df
