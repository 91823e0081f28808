#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/bytes.h"

// The game's resource container: a header, the entries' data, then the directory.
namespace df {

inline constexpr int kGobHeaderSize = 8;
inline constexpr std::size_t kGobNameLength = 12;

// A line of the directory.
struct GobEntry {
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::string name;
};

// An entry to be written.
struct GobItem {
    std::string name;
    ByteView data;
};

bool HasGobMagic(ByteView file);

// Every entry that it returns lies within the file. Two entries may carry the same name.
std::vector<GobEntry> ReadGobDirectory(ByteReader file);

inline ByteView GobEntryData(ByteView file, const GobEntry& entry) {
    return ByteReader(file).Range(entry.offset, entry.size);
}

// Throws when the name is too long for a directory line.
void RequireGobName(std::string_view name);

// Hands the container over in pieces: the header, one piece for each item, the directory.
// Nothing is handed over unless all of it fits the format.
void WriteGob(std::span<const GobItem> items, const std::function<void(ByteView)>& write);
Bytes WriteGob(std::span<const GobItem> items);

}  // namespace df
