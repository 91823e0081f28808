/*
 * Finds files and folders whose spelling may differ in case from the path asked for, and lists,
 * matches and normalises names. ResolveNoCase does the central work: FindFile, FindFolder and
 * PlainPath rely on it, and it looks up spellings through ListEntries, which also serves ListFiles
 * and ListFolders. These lookups take error codes instead of exceptions, so a folder that cannot
 * be read counts as an empty one.
 */
#include "common/base/paths.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>

#include "common/base/text.h"

namespace df {
namespace {

namespace fs = std::filesystem;

template <typename Predicate>
std::vector<Path> ListEntries(const Path& folder, Predicate wanted) {
    std::vector<Path> paths;
    std::error_code error;
    // An empty folder is read as the current one, but the results are joined to the path as given,
    // so they stay bare names. An error while stepping ends the loop and keeps what was found so
    // far.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (wanted(*entry)) paths.push_back(folder / entry->path().filename());
    }
    std::ranges::sort(paths, [](const Path& a, const Path& b) {
        // Names that differ only in case are ordered by their exact bytes. The result then does
        // not depend on the order on disk, and ResolveNoCase picks the same spelling each time.
        return EqualsNoCase(a.native(), b.native()) ? a < b : LessNoCase()(a.native(), b.native());
    });
    return paths;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<Path> FindOfType(const Path& path, fs::file_type type) {
    Path found = ResolveNoCase(path);
    std::error_code error;
    // status follows links, so a link to an ordinary file counts as a file.
    if (fs::status(found, error).type() != type) return std::nullopt;
    return found;
}

Path UserFolder(const char* variable, const char* below_home) {
    // A relative value is passed over like an unset one, as the XDG convention asks.
    if (const char* folder = std::getenv(variable); folder != nullptr && folder[0] == '/') return folder;
    const char* home = std::getenv("HOME");
    return Path(home != nullptr ? home : ".") / below_home;
}

}  // namespace

Path PathFromText(std::string_view text) {
    std::string path(text);
    std::ranges::replace(path, '\\', '/');
    return path;
}

Path ResolveNoCase(const Path& path) {
    if (Exists(path)) return path;
    Path resolved;
    // Goes down part by part, listing a folder only where the given spelling fails. With
    // /data/maps on disk, /Data/MAPS becomes first /data and then /data/maps.
    for (const Path& part : path) {
        std::vector<Path> spellings;
        if (!Exists(resolved / part)) {
            spellings = ListEntries(resolved, [&](const fs::directory_entry& entry) {
                return EqualsNoCase(entry.path().filename().native(), part.native());
            });
        }
        // A part that is not found is added as given, so the path of a new file still gets the
        // real spelling of its existing folders.
        resolved = spellings.empty() ? resolved / part : spellings.front();
    }
    return resolved;
}

Path PlainPath(const Path& path) {
    if (path.empty()) return path;
    Path plain;
    for (const Path& part : fs::absolute(path)) {
        // A closing slash shows up as an empty last part.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            const Path on_disk = ResolveNoCase(plain);
            std::error_code error;
            // If /a/link leads to /b/c, then /a/link/.. must give /b and not /a, so the link is
            // replaced by its target before the last part is dropped. When the target cannot be
            // resolved, the plain parent is used.
            if (fs::is_symlink(on_disk, error)) {
                if (Path target = fs::canonical(on_disk, error); !error) plain = std::move(target);
            }
            plain = plain.parent_path();
        } else {
            plain /= part;
        }
    }
    return ResolveNoCase(plain);
}

std::optional<Path> FindFile(const Path& path) {
    return FindOfType(path, fs::file_type::regular);
}

std::optional<Path> FindFolder(const Path& path) {
    return FindOfType(path, fs::file_type::directory);
}

bool HasExtension(const Path& path, std::string_view extension) {
    // A name that consists only of a dot and letters, such as ".ini", has no extension by the
    // rules of std::filesystem.
    return EqualsNoCase(path.extension().native(), extension);
}

Path WithExtension(Path path, std::string_view extension) {
    return path.replace_extension(extension);
}

bool IsBareName(std::string_view name) {
    // The character is taken as unsigned; otherwise bytes of UTF-8 letters could be negative and
    // count as control characters.
    const auto steers = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, steers);
}

bool MatchesMask(std::string_view name, std::string_view masks) {
    const std::string upper_name = ToUpper(name);
    while (!masks.empty()) {
        // Without a further semicolon the mask runs to the end of the text. In "*.txt;*.ini" the
        // first mask ends at 5 and six characters are removed; for the last mask the removal is
        // cut to what is left.
        const std::size_t end = std::min(masks.find(';'), masks.size());
        const std::string mask = ToUpper(Trim(masks.substr(0, end)));
        // fnmatch would demand a dot for "*.*", hence the separate test. FNM_NOESCAPE lets a
        // backslash stand for itself.
        if (mask == "*.*" || fnmatch(mask.c_str(), upper_name.c_str(), FNM_NOESCAPE) == 0) return true;
        masks.remove_prefix(std::min(end + 1, masks.size()));
    }
    return false;
}

std::vector<Path> ListFiles(const Path& folder, std::string_view masks) {
    return ListEntries(folder, [&](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_regular_file(error) && MatchesMask(entry.path().filename().native(), masks);
    });
}

std::vector<Path> ListFolders(const Path& folder) {
    return ListEntries(folder, [](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_directory(error);
    });
}

bool IsSameFile(const Path& a, const Path& b) {
    std::error_code error;
    // Compares the files themselves and not their names, so links and other spellings are
    // recognised. When either is missing the answer is false.
    return fs::equivalent(a, b, error);
}

Path ExecutableFolder() {
    // On Linux this link names the running program, whatever the current folder is. Reading it
    // throws on failure, as no error code is passed.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Path UserConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

Path UserDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

}  // namespace df
