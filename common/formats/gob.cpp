/*
 * Reads the directory of a GOB container and writes whole containers. The header holds the place
 * of the directory, which stands behind the data when written here. Writing builds the directory
 * in memory first, as that yields both the checks and the header's offset, and then hands out
 * header, data and directory in file order.
 */
#include "common/formats/gob.h"

#include <limits>

#include "common/base/error.h"

namespace df {
namespace {

constexpr std::string_view kMagic = "GOB\n";
constexpr int kDirectoryOffsetAt = 4;
constexpr int kNameSize = kGobNameLength + 1;
constexpr int kEntrySize = 8 + kNameSize;

}  // namespace

bool HasGobMagic(ByteView file) {
    return AsText(file).starts_with(kMagic);
}

// An entry may lie anywhere after the header, so each one is checked against the file, not against its neighbour.
std::vector<GobEntry> ReadGobDirectory(ByteReader file) {
    file.Seek(kDirectoryOffsetAt);
    file.Seek(file.Int32());
    std::vector<GobEntry> entries(file.Count(kEntrySize));
    for (GobEntry& entry : entries) {
        // The name field has 13 bytes; the cut to 12 matters when the last one is not NUL.
        entry = {.offset = file.Int32(), .size = file.Int32(), .name = file.Name(kNameSize).substr(0, kGobNameLength)};
        file.RequireRange(entry.offset, entry.size);
    }
    return entries;
}

void RequireGobName(std::string_view name) {
    if (name.size() > kGobNameLength) {
        throw Error("The name " + std::string(name) + " is longer than the 12 characters that a GOB file allows");
    }
}

void WriteGob(std::span<const GobItem> items, const std::function<void(ByteView)>& write) {
    ByteWriter directory;
    directory.Int32(std::ssize(items));
    // Counted in 64 bits, so that the sum can pass the limit and be tested after the loop. It ends
    // as the directory's place: one item of 3 bytes lies at 8 and the directory at 11.
    std::int64_t offset = kGobHeaderSize;
    for (const GobItem& item : items) {
        RequireGobName(item.name);
        directory.Int32(offset);
        directory.Int32(std::ssize(item.data));
        directory.Name(item.name, kNameSize);
        offset += std::ssize(item.data);
    }
    if (offset > std::numeric_limits<std::int32_t>::max()) throw Error("A GOB file cannot hold more than 2 GB");

    ByteWriter header;
    header.Append(kMagic);
    header.Int32(offset);
    write(header.View());
    for (const GobItem& item : items) write(item.data);
    write(directory.View());
}

Bytes WriteGob(std::span<const GobItem> items) {
    ByteWriter file;
    WriteGob(items, [&](ByteView piece) { file.Append(piece); });
    return file.Take();
}

}  // namespace df
