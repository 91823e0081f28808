/*
 * Adapts GOB archives to the shared container routines and looks up single entries by name. The
 * adapter turns a GOB directory into entries that refer to the bytes of the file passed in, and
 * turns entries back into items for WriteGob. The lookups build on each other: extracting reads an
 * entry, reading maps the file and finds the entry, and finding walks the directory.
 */
#include "kelvor/level/gob_file.h"

namespace df::kelvor {
namespace {

class Gob : public ContainerFormat {
public:
    std::string_view Caption() const override { return "GOB File Manager"; }
    bool HasMagic(ByteView file) const override { return HasGobMagic(file); }

    std::vector<ContainerEntry> Read(ByteView file) const override {
        std::vector<ContainerEntry> entries;
        for (const GobEntry& entry : ReadGobDirectory(ByteReader(file))) {
            entries.push_back({entry.name, GobEntryData(file, entry), entry.offset});
        }
        return entries;
    }

    // The old file is not consulted: names and data all come from the entries.
    void Write(const std::vector<ContainerEntry>& entries, ByteView, FileReplacement& file,
               Progress& gauge) const override {
        std::vector<GobItem> items;
        items.reserve(entries.size());
        for (const ContainerEntry& entry : entries) items.push_back({entry.key, entry.data});
        WriteGob(items, [&](ByteView piece) {
            file.Write(piece);
            gauge.Advance();
        });
    }

    std::string KeyOfFile(std::string_view file_name) const override {
        RequireGobName(file_name);
        return ToUpper(file_name);
    }

    std::string FileOfKey(std::string_view key) const override { return std::string(key); }
};

}  // namespace

const ContainerFormat& GobFormat() {
    static const Gob format;
    return format;
}

std::optional<GobEntry> FindGOBEntry(ByteView gob, std::string_view name) {
    std::optional<GobEntry> found;
    // The walk goes on past a match, so of two entries with one name the later wins.
    for (GobEntry& entry : ReadGobDirectory(ByteReader(gob))) {
        if (entry.name == name) found = std::move(entry);
    }
    return found;
}

std::optional<Bytes> ReadGOBEntry(const Path& gob, std::string_view name) {
    const MappedFile file(ResolveNoCase(gob));
    const std::optional<GobEntry> entry = FindGOBEntry(file.View(), name);
    if (!entry) return std::nullopt;
    // The copy is taken while the file is still mapped, because the view does not outlive the
    // mapping.
    return ToBytes(GobEntryData(file.View(), *entry));
}

bool ExtractGOBEntry(const Path& folder, const Path& gob, std::string_view name) {
    // Checked before the GOB is opened, since the name becomes part of the path that is written.
    if (!IsBareName(name)) throw Error(std::string(name) + " is not a usable file name");
    const std::optional<Bytes> data = ReadGOBEntry(gob, name);
    if (data) ReplaceFile(ResolveNoCase(folder / name), *data);
    return data.has_value();
}

}  // namespace df::kelvor
