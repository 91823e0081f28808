/*
 * Reads a WAD's directory into entries and cuts single lumps out of the file by them.
 */
#include "common/formats/wad.h"

#include "common/base/error.h"

namespace df {
namespace {

constexpr int kLumpCountAt = 4;
constexpr int kEntrySize = 8 + kWadNameLength;

}  // namespace

bool HasWadMagic(ByteView file) {
    return AsText(file).starts_with("IWAD") || AsText(file).starts_with("PWAD");
}

std::vector<WadEntry> ReadWadDirectory(ByteView file) {
    if (!HasWadMagic(file)) throw DamagedData();
    ByteReader header(file);
    header.Seek(kLumpCountAt);
    const std::int64_t count = header.Int32();
    // The directory's offset follows the count in the header. The count is 64 bits wide, so count
    // * 16 cannot overflow, and the range is taken before the vector is sized by it.
    ByteReader directory(header.Range(header.Int32(), count * kEntrySize));
    std::vector<WadEntry> entries(count);
    for (WadEntry& entry : entries) {
        entry = {.offset = directory.Int32(), .size = directory.Int32(), .name = directory.Name(kWadNameLength)};
    }
    return entries;
}

ByteView WadLump(ByteView file, const WadEntry& entry) {
    return entry.size == 0 ? ByteView() : ByteReader(file).Range(entry.offset, entry.size);
}

}  // namespace df
