/*
 * Adapts LFD files to the ContainerFormat interface, where a resource is known by a key made of
 * its type and its name. Read turns resources into entries that carry their offset in the file,
 * and Write uses that offset to find the old resource again. KeyOfFile and FileOfKey translate
 * between file names and keys with the help of the two type functions at the top. The format
 * object holds no state.
 */
#include "kelvor/toolkit/containers/lfd_file.h"

#include <algorithm>
#include <utility>

#include "common/formats/lfd.h"
#include "kelvor/level/string_parser.h"

namespace df::kelvor {
namespace {

constexpr char kTypeFiller = '?';

std::string TypeOfExtension(std::string_view extension) {
    for (const LfdType& known : kLfdTypes) {
        if (EqualsNoCase(known.extension, extension)) return std::string(known.type);
    }
    std::string type = extension.empty() ? "" : ToUpper(extension.substr(1, kLfdTypeLength - 1));
    type.resize(kLfdTypeLength, kTypeFiller);
    return type;
}

std::string ExtensionOfType(std::string_view type) {
    for (const LfdType& known : kLfdTypes) {
        if (known.type == type) return std::string(known.extension);
    }
    if (type.back() != kTypeFiller || type.front() == kTypeFiller) return {};
    return "." + std::string(type.substr(0, type.find(kTypeFiller)));
}

class LfdContainer : public ContainerFormat {
public:
    std::string_view Caption() const override { return "LFD File Manager"; }
    bool HasMagic(ByteView file) const override { return HasLfdMagic(file); }

    std::vector<ContainerEntry> Read(ByteView file) const override {
        std::vector<ContainerEntry> entries;
        for (const LfdResource& resource : ReadLfd(file).resources) {
            // The offset goes along as the entry's identity, because the trimmed key no longer
            // tells exactly what the header holds.
            entries.push_back({resource.type + std::string(RTrim(resource.name)), resource.data, resource.offset});
        }
        return entries;
    }

    // The header's name, and the blanks behind a name that a key does not show, stay as the old file has them.
    void Write(const std::vector<ContainerEntry>& entries, ByteView old_file, FileReplacement& file,
               Progress& gauge) const override {
        Lfd lfd = old_file.empty() ? Lfd() : ReadLfd(old_file);
        // Emptying the list keeps the rest of the old Lfd. Old resources that no entry refers to
        // are then left out simply by not being added again.
        const std::vector<LfdResource> old = std::exchange(lfd.resources, {});
        for (const ContainerEntry& entry : entries) {
            // The binary search needs the old resources in ascending order of offset. A match is
            // copied whole and the entry's own key and data are not used, so a new entry must not
            // carry the offset of an old resource.
            const auto kept = std::ranges::lower_bound(old, entry.offset, {}, &LfdResource::offset);
            if (kept != old.end() && kept->offset == entry.offset) {
                lfd.resources.push_back(*kept);
            } else {
                lfd.resources.push_back(
                    {entry.key.substr(0, kLfdTypeLength), entry.key.substr(kLfdTypeLength), entry.data});
            }
        }
        int pieces = 0;
        WriteLfd(lfd, [&](ByteView piece) {
            file.Write(piece);
            if (++pieces % 2 == 0) gauge.Advance();
        });
    }

    std::string KeyOfFile(std::string_view file_name) const override {
        // The name ends at the first dot or blank, or at the length limit, while the type comes
        // from the last extension: "a.b.plt" gives the name "a" and the type "PLTT". A name such
        // as ".plt" leaves nothing and is refused.
        const std::string_view name = file_name.substr(0, std::min(kLfdNameLength, file_name.find_first_of(". ")));
        if (name.empty()) throw Error(std::string(file_name) + " gives no resource name", std::string(Caption()));
        return TypeOfExtension(Path(file_name).extension().native()) + ToLower(name);
    }

    std::string FileOfKey(std::string_view key) const override {
        return std::string(key.substr(kLfdTypeLength)) + ExtensionOfType(key.substr(0, kLfdTypeLength));
    }
};

}  // namespace

const ContainerFormat& LfdFormat() {
    static const LfdContainer format;
    return format;
}

}  // namespace df::kelvor
