/*
 * Builds a WAD in memory from named lumps: a header of 12 bytes, the data of the lumps in their
 * given order, then the directory.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "common/base/bytes.h"

// Small DOOM files, put together by hand.
namespace df {

struct TestLump {
    std::string name;
    Bytes data;
};

inline void WriteWords(ByteWriter& out, std::initializer_list<int> values) {
    for (const int value : values) out.Int16(value);
}

inline Bytes MakeWad(const std::vector<TestLump>& lumps) {
    constexpr int kDirectoryOffsetAt = 8;
    ByteWriter file;
    ByteWriter directory;
    file.Append("PWAD");
    file.Int32(std::ssize(lumps));
    file.Int32(0);
    for (const TestLump& lump : lumps) {
        directory.Int32(file.Position());
        directory.Int32(std::ssize(lump.data));
        directory.Name(lump.name, 8);
        file.Append(lump.data);
    }
    // The directory's offset is known only after the data. A single lump of 5 bytes starts at 12,
    // so 17 is patched in.
    file.PatchInt32(kDirectoryOffsetAt, file.Position());
    file.Append(directory.View());
    return file.Take();
}

}  // namespace df
