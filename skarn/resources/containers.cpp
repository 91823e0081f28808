/*
 * Keeps the entries of a GOB or LFD file in memory, where they can be listed, added to and saved.
 * The entries are views into the buffers in files_, so a buffer has to stay there as long as an
 * entry uses it. Opening replaces entries and buffers together, while adding and merging only
 * append buffers. The proposals give the file choosers their names, filters and extensions.
 */
#include "skarn/resources/containers.h"

#include <algorithm>

#include "common/base/error.h"
#include "common/base/files.h"
#include "common/base/numbers.h"

namespace df::skarn {
namespace {

constexpr std::string_view kGobKind[] = {"GOB"};
constexpr std::string_view kGobAdditions[] = {"LEV", "INF", "O",   "3DO", "GOL", "VUE", "WAX", "FME", "BM",
                                              "LST", "GMD", "VOC", "LVL", "CMP", "PAL", "MSG", "LFD"};
// LabelOfName takes the first label found after a dot, anywhere in the name. A new label that
// begins with O would have to stand before "O", which would otherwise match it.
constexpr std::string_view kGobEntryKinds[] = {"LEV", "INF", "O",   "3do", "Gol", "Vue", "Wax", "Fme", "Bm",
                                               "Lst", "Gmd", "Voc", "Lvl", "Cmp", "Pal", "Msg", "Lfd"};

constexpr std::string_view kLfdKind[] = {"LFD"};
constexpr std::string_view kLfdAdditions[] = {"LFD", "ANM", "DLT", "FLM", "FON", "GMD", "PLT", "VOC"};

struct ResourceKind {
    std::string_view type;
    std::string_view label;
};

// Used both ways: Add turns the extension "gmd" into the type GMID, and ProposeFileFor turns the
// type back into the label.
constexpr ResourceKind kResourceKinds[] = {{"ANIM", "ANM"}, {"DELT", "DLT"}, {"FILM", "Flm"}, {"FONT", "Fon"},
                                           {"GMID", "Gmd"}, {"PLTT", "Plt"}, {"VOIC", "Voc"}};

// Only DamagedData is reworded, to name the file and the format expected; other errors pass
// through as they are.
template <typename Reader>
auto ReadOrRefuse(const Path& path, std::string_view format, Reader read) {
    try {
        return read();
    } catch (const DamagedData&) {
        throw DamagedData(path.filename().string() + " is no " + std::string(format) + " file, or it is damaged.");
    }
}

// An entry of no known kind is offered like its container.
FileProposal ProposeEntryOf(const Container& container, std::string_view name, std::string_view label) {
    FileProposal proposal = ProposeEntry(name, label);
    if (!label.empty()) return proposal;
    // The entry's own name is kept, and only the filter and the extension come from the container.
    FileProposal whole = container.ProposeContainer();
    whole.name = proposal.name;
    return whole;
}

}  // namespace

void Container::Save(const Path& path) const {
    // The target is replaced at Commit, so an exception while writing leaves the old file in
    // place.
    FileReplacement file(path);
    Write([&](ByteView piece) { file.Write(piece); });
    file.Commit();
}

void GobContainer::Open(const Path& path) {
    Bytes file = ReadFile(path);
    // Read before anything is cleared, so that a file with a damaged directory leaves the current
    // entries alone.
    const auto directory = ReadOrRefuse(path, "GOB", [&] { return ReadGobDirectory(ByteReader(file)); });
    m_entries.clear();
    for (const GobEntry& entry : directory) m_entries.push_back({entry.name, GobEntryData(file, entry)});
    files_.clear();
    // The entries already point into this buffer. Moving it hands the same memory to files_, where
    // a copy would leave them dangling.
    files_.push_back(std::move(file));
}

void GobContainer::Add(const Path& path) {
    const std::string name = ToUpper(path.filename().string());
    // The name is checked first, so a refused file is neither read nor added.
    RequireGobName(name);
    // The view is taken from the stored buffer, not from a temporary that would be gone after this
    // line.
    m_entries.push_back({name, files_.emplace_back(ReadFile(path))});
}

std::vector<Lines> GobContainer::Rows() const {
    std::vector<Lines> rows;
    // The data follows the header without gaps: after an entry of 100 bytes, the next one starts
    // 100 further on.
    std::int64_t offset = kGobHeaderSize;
    for (const GobItem& entry : m_entries) {
        rows.push_back({entry.name, Decimal(offset), Decimal(std::ssize(entry.data))});
        offset += std::ssize(entry.data);
    }
    return rows;
}

FileProposal GobContainer::ProposeContainer() const {
    return ProposeKinds(kGobKind);
}

FileProposal GobContainer::ProposeAddition() const {
    return ProposeKinds(kGobAdditions);
}

FileProposal GobContainer::ProposeFileFor(int index) const {
    const std::string& name = m_entries[index].name;
    return ProposeEntryOf(*this, name, LabelOfName(name, kGobEntryKinds));
}

void LfdContainer::Open(const Path& path) {
    Bytes file = ReadFile(path);
    lfd_ = ReadOrRefuse(path, "LFD", [&] { return ReadLfd(file); });
    // The old buffers may go only now that lfd_ no longer has views into them.
    files_.clear();
    files_.push_back(std::move(file));
}

void LfdContainer::Add(const Path& path) {
    const std::string name = ToLower(path.filename().string());
    // The first dot counts: "a.b.voc" has the extension "b.voc", which is refused, as is a name
    // without a dot.
    const std::size_t dot = name.find('.');
    const std::string extension = dot == name.npos ? "" : name.substr(dot + 1);
    if (extension == "lfd") return Merge(path);

    const auto* kind = std::ranges::find_if(
        kResourceKinds, [&](const ResourceKind& candidate) { return EqualsNoCase(candidate.label, extension); });
    if (kind == std::end(kResourceKinds)) throw Error("An LFD file has no type of resource for " + name + ".");
    lfd_.resources.push_back({.type = std::string(kind->type),
                              .name = name.substr(0, std::min(dot, kLfdNameLength)),
                              .data = files_.emplace_back(ReadFile(path))});
}

void LfdContainer::Merge(const Path& path) {
    Bytes file = ReadFile(path);
    Lfd merged = ReadOrRefuse(path, "LFD", [&] { return ReadLfd(file); });
    // The present resources go in front of the new ones. Both sets of views stay in use, so files_
    // is added to and not cleared.
    merged.resources.insert(merged.resources.begin(), lfd_.resources.begin(), lfd_.resources.end());
    lfd_ = std::move(merged);
    files_.push_back(std::move(file));
}

std::vector<Lines> LfdContainer::Rows() const {
    std::vector<Lines> rows;
    // One line for the file's own header and one for each resource in the index come first, and
    // each resource then has a line before its data. With two resources, the first data starts
    // after four lines.
    std::int64_t offset = kLfdLineSize * (1 + std::ssize(lfd_.resources));
    for (const LfdResource& resource : lfd_.resources) {
        offset += kLfdLineSize;
        // A shorter type is filled up with zero characters, which are not shown.
        const std::string type = resource.type.substr(0, resource.type.find('\0'));
        rows.push_back({type, resource.name, Decimal(offset), Decimal(std::ssize(resource.data))});
        offset += std::ssize(resource.data);
    }
    return rows;
}

FileProposal LfdContainer::ProposeContainer() const {
    return ProposeKinds(kLfdKind);
}

FileProposal LfdContainer::ProposeAddition() const {
    return ProposeKinds(kLfdAdditions);
}

FileProposal LfdContainer::ProposeFileFor(int index) const {
    const LfdResource& resource = lfd_.resources[index];
    const auto* kind = std::ranges::find(kResourceKinds, resource.type, &ResourceKind::type);
    return ProposeEntryOf(*this, resource.name, kind != std::end(kResourceKinds) ? kind->label : "");
}

}  // namespace df::skarn
