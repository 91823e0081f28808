#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/bytes.h"

// DOOM's container: named lumps in a flat directory, in which order and marker lumps give the structure.
namespace df {

inline constexpr int kWadNameLength = 8;

struct WadEntry {
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::string name;
};

// "IWAD" for a main game file, "PWAD" for an add-on.
bool HasWadMagic(ByteView file);

// The entries are not checked against the file here, so that one damaged lump does not cost the others.
std::vector<WadEntry> ReadWadDirectory(ByteView file);

// Throws DamagedData when the lump leaves the file. An empty one may claim any offset.
ByteView WadLump(ByteView file, const WadEntry& entry);

}  // namespace df
