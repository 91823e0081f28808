#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/files.h"
#include "common/base/progress.h"
#include "common/base/prompter.h"

// Listing, extracting and rebuilding a resource container on disk, whatever its layout. Nothing is kept between
// calls, and a rebuild that fails or is interrupted leaves the old container whole.
namespace df::kelvor {

struct ContainerEntry {
    std::string key;  // its line in a list; two entries may share one
    ByteView data;
    std::int64_t offset = 0;  // of the data, in the container that it was read from
};

// What differs between the kinds of container.
class ContainerFormat {
public:
    virtual ~ContainerFormat() = default;

    virtual std::string_view Caption() const = 0;
    virtual bool HasMagic(ByteView file) const = 0;
    virtual std::vector<ContainerEntry> Read(ByteView file) const = 0;
    // The old file is empty for a new container. The gauge advances once for each entry.
    virtual void Write(const std::vector<ContainerEntry>& entries, ByteView old_file, FileReplacement& file,
                       Progress& gauge) const = 0;

    // The key of the entry that a file becomes; throws when it cannot become one.
    virtual std::string KeyOfFile(std::string_view file_name) const = 0;
    // The name that an entry is extracted under.
    virtual std::string FileOfKey(std::string_view key) const = 0;
};

enum class ContainerStatus { kListed = 0, kMissing = -1, kWrongKind = -2 };

bool IsContainer(const ContainerFormat& format, const Path& container);

// The keys, or a line with key, offset and size for each entry. The lines change only when the result is kListed.
ContainerStatus ListNames(const ContainerFormat& format, const Path& container, Lines& lines);
ContainerStatus ListDetails(const ContainerFormat& format, const Path& container, Lines& lines);

// Replaces a file of that name by a container of just those files of the folder, or by an empty one.
void CreateContainer(const ContainerFormat& format, const Path& container, const Path& folder, const Lines& files,
                     Progress& gauge);

// Selections match keys in any case. Extracting asks before it overwrites, and skips and reports unsafe names.
void ExtractSelected(const ContainerFormat& format, const Path& folder, const Path& container, const Lines& selected,
                     Prompter& prompter, Progress& gauge);
void RemoveSelected(const ContainerFormat& format, const Path& container, const Lines& selected, Progress& gauge);

// Asks before it replaces an entry. Returns the files that were left out, for the caller to deselect.
Lines AddFiles(const ContainerFormat& format, const Path& folder, const Path& container, const Lines& files,
               Prompter& prompter, Progress& gauge);

}  // namespace df::kelvor
