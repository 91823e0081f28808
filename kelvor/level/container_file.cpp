/*
 * Lists, creates and changes container files, with a ContainerFormat doing the reading and writing
 * of the bytes. OpenContainer maps an existing file and reads its entries, and NewEntries does the
 * same for files that are to go in. The entries refer to mapped bytes instead of holding copies,
 * so these objects must outlive the work on their entries. Changes are made by composing a new
 * list of entries and having Rewrite write the whole container anew; keys are compared without
 * regard to case.
 */
#include "kelvor/level/container_file.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/base/numbers.h"

namespace df::kelvor {
namespace {

using KeySet = std::set<std::string, LessNoCase>;

// The entries point into the mapped file, so they are valid only as long as this object. The path
// is declared before the file because the file is opened from it.
struct OpenContainer {
    OpenContainer(const ContainerFormat& format, const Path& name) : path(ResolveNoCase(name)), file(path) {
        try {
            // A wrong start and a failure while reading the entries both end in the same message,
            // which names the file.
            if (!format.HasMagic(file.View())) throw DamagedData();
            entries = format.Read(file.View());
        } catch (const DamagedData&) {
            throw DamagedData(path.string() + " is damaged or incomplete");
        }
    }

    Path path;
    MappedFile file;
    std::vector<ContainerEntry> entries;
};

// Files on their way into a container, in the order given.
class NewEntries {
public:
    // Throws when a file cannot be read or named, or when two would become the same entry.
    NewEntries(const ContainerFormat& format, const Path& container, const Path& folder, const Lines& files) {
        for (const std::string& name : files) {
            const Path path = ResolveNoCase(folder / name);
            // The container cannot be one of its own entries; it is noted as left out and the
            // other files go on.
            if (IsSameFile(path, container)) {
                left_out_.push_back(name);
                continue;
            }
            std::string key = format.KeyOfFile(name);
            // Two files collide if their keys differ in case alone, or if the format gives
            // different names the same key. The message names both files, as the map keeps the
            // name that came first.
            if (const auto [other, is_new] = file_of_key_.emplace(key, name); !is_new) {
                std::string text;
                Append(text, other->second, " and ", name, " would both be stored as ", key);
                throw Error(text, std::string(format.Caption()));
            }
            entries_.push_back({std::move(key), contents_.emplace_back(path).View()});
        }
    }

    bool Holds(const std::string& key) const { return file_of_key_.contains(key); }

    // The key must be held, which callers check with Holds first; extract gives an empty node for
    // an unknown key, and that has no name to hand back.
    void LeaveOut(const std::string& key) {
        left_out_.push_back(file_of_key_.extract(key).mapped());
        std::erase_if(entries_, [&](const ContainerEntry& entry) { return EqualsNoCase(entry.key, key); });
    }

    const std::vector<ContainerEntry>& Entries() const { return entries_; }
    const Lines& LeftOut() const { return left_out_; }

private:
    std::map<std::string, std::string, LessNoCase> file_of_key_;
    std::vector<MappedFile> contents_;
    std::vector<ContainerEntry> entries_;
    Lines left_out_;
};

void Rewrite(const ContainerFormat& format, const Path& container, ByteView old_file,
             const std::vector<ContainerEntry>& entries, Progress& gauge) {
    gauge.Step({}, CountOf(entries));
    // The new contents go to the replacement, and Commit is reached only if writing did not throw.
    // The old bytes are needed until then, since kept entries refer to them.
    FileReplacement file(container);
    format.Write(entries, old_file, file, gauge);
    file.Commit();
}

template <typename Describe>
ContainerStatus List(const ContainerFormat& format, const Path& container, Lines& lines, Describe describe) {
    // The lines are cleared only after the file has been found, recognised and read, so on any
    // other outcome the caller's list is unchanged.
    if (!FindFile(container)) return ContainerStatus::kMissing;
    if (!IsContainer(format, container)) return ContainerStatus::kWrongKind;
    const OpenContainer open(format, container);
    lines.clear();
    for (const ContainerEntry& entry : open.entries) lines.push_back(describe(entry));
    return ContainerStatus::kListed;
}

}  // namespace

bool IsContainer(const ContainerFormat& format, const Path& container) {
    return format.HasMagic(MappedFile(ResolveNoCase(container)).View());
}

ContainerStatus ListNames(const ContainerFormat& format, const Path& container, Lines& lines) {
    return List(format, container, lines, [](const ContainerEntry& entry) { return entry.key; });
}

ContainerStatus ListDetails(const ContainerFormat& format, const Path& container, Lines& lines) {
    return List(format, container, lines, [](const ContainerEntry& entry) {
        // Keys are cut to 12 characters and padded to 16, so the columns line up even for longer
        // ones.
        return RPad(entry.key.substr(0, 12), 16) + Decimal(entry.offset, 8) + "    " +
               Decimal(std::ssize(entry.data), 8);
    });
}

void CreateContainer(const ContainerFormat& format, const Path& container, const Path& folder, const Lines& files,
                     Progress& gauge) {
    const Path path = ResolveNoCase(container);
    // The temporary NewEntries lives until the end of this statement, which keeps the mapped files
    // open while Rewrite reads them.
    Rewrite(format, path, {}, NewEntries(format, path, folder, files).Entries(), gauge);
}

void ExtractSelected(const ContainerFormat& format, const Path& folder, const Path& container, const Lines& selected,
                     Prompter& prompter, Progress& gauge) {
    if (selected.empty()) return;
    const KeySet wanted(selected.begin(), selected.end());
    const OpenContainer open(format, container);

    // The folder is listed once; searching it for each of thousands of entries would take seconds.
    std::map<std::string, Path, LessNoCase> existing;
    for (const Path& file : ListFiles(folder)) existing.emplace(file.filename(), file);

    std::string skipped;
    gauge.Step({}, CountOf(selected));
    for (const ContainerEntry& entry : open.entries) {
        if (!wanted.contains(entry.key)) continue;
        const std::string name = format.FileOfKey(entry.key);
        // If the folder has the name in another case, the map returns that file's path, and the
        // existing file is the one replaced. Extracted names are added as well, so a second entry
        // with the same file name asks before it overwrites the first.
        const auto [target, is_new] = existing.emplace(name, folder / name);
        // The container is still mapped and being read, so it must not be overwritten by one of
        // its own entries.
        if (!IsBareName(name) || IsSameFile(target->second, open.path)) {
            // Skipped keys are gathered and reported once at the end, so that one bad name does
            // not stop the others.
            Append(skipped, kLineEnd, '"', entry.key, '"');
        } else if (is_new || prompter.Confirm(format.Caption(), "Overwrite " + target->second.string())) {
            // A new file can be extracted again; one that is overwritten must not be lost to a power failure.
            ReplaceFile(target->second, entry.data, is_new ? Flush::kNo : Flush::kToDisk);
        }
        gauge.Advance();
    }
    if (!skipped.empty())
        prompter.Warn(format.Caption(), "Not extracted, the name is not a usable file name:" + skipped);
}

void RemoveSelected(const ContainerFormat& format, const Path& container, const Lines& selected, Progress& gauge) {
    if (selected.empty()) return;
    const KeySet unwanted(selected.begin(), selected.end());
    OpenContainer open(format, container);
    // This drops entries from the list only; the file changes when Rewrite writes what is left.
    std::erase_if(open.entries, [&](const ContainerEntry& entry) { return unwanted.contains(entry.key); });
    Rewrite(format, open.path, open.file.View(), open.entries, gauge);
}

Lines AddFiles(const ContainerFormat& format, const Path& folder, const Path& container, const Lines& files,
               Prompter& prompter, Progress& gauge) {
    if (files.empty()) return {};
    const OpenContainer open(format, container);
    NewEntries added(format, open.path, folder, files);
    // At this point the container itself is the only thing that can have been left out, as the
    // user has not been asked anything yet.
    if (!added.LeftOut().empty())
        prompter.Warn(format.Caption(), added.LeftOut().front() + " cannot be added to itself");

    std::vector<ContainerEntry> entries;
    KeySet replaced;
    for (const ContainerEntry& entry : open.entries) {
        if (added.Holds(entry.key)) {
            // A container may hold a key more than once. After a yes, further entries with that
            // key are dropped without asking; after a no, the key is no longer held, so they are
            // kept without asking.
            if (replaced.contains(entry.key) || prompter.Confirm(format.Caption(), "Replace " + entry.key)) {
                replaced.insert(entry.key);
                continue;
            }
            added.LeaveOut(entry.key);
        }
        entries.push_back(entry);
    }
    // If the user declined every replacement and nothing else is new, the container is not written
    // at all.
    if (!added.Entries().empty()) {
        // New entries go to the end, replacements too: adding B to A, B, C gives A, C, B.
        entries.insert(entries.end(), added.Entries().begin(), added.Entries().end());
        Rewrite(format, open.path, open.file.View(), entries, gauge);
    }
    // Tells the caller which files did not go in, by the names it gave them: the container itself
    // and those whose replacement was declined.
    return added.LeftOut();
}

}  // namespace df::kelvor
