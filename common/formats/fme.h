#pragma once

#include <cstdint>

#include "common/base/bytes.h"
#include "common/formats/picture.h"

// A frame places a cell, which holds a picture. An FME file is one of each; a WAX file is built of many.
namespace df {

inline constexpr int kFrameSize = 32;

struct Frame {
    std::int32_t insert_x = 0;
    std::int32_t insert_y = 0;
    std::int32_t flip = 0;  // anything but 0 shows the cell mirrored
    std::int32_t cell_offset = kFrameSize;
};

struct Cell {
    std::int32_t compressed = 0;
    std::int32_t data_size = 0;
    Picture picture;       // as it is stored: the frame's flip is not applied
    bool overrun = false;  // a run went past the top of its column and was cut
};

// No writer here produces the control byte 128, and the two editors read it differently.
enum class Control128 { kEmptyRun, kLiteralRun };

// The offsets count from the start of the file.
Frame ReadFrame(ByteView file, std::int64_t offset = 0);
Cell ReadCell(ByteView file, std::int64_t offset, Control128 control_128 = Control128::kEmptyRun);

struct Fme {
    Frame frame;
    Cell cell;
};

Fme ReadFme(ByteView file, Control128 control_128 = Control128::kEmptyRun);

// A cell with its header. Readers ignore the data size of a plain one.
Bytes EncodePlainCell(const Picture& picture, std::int32_t data_size = 0);
// Index 0 is transparent before the remap, where at least the shortest gap of it stand in a row.
Bytes EncodeCompressedCell(const Picture& picture, const RemapTable& remap = kIdentityRemap, int shortest_gap = 1);

void WriteFrame(ByteWriter& file, const Frame& frame);
// The cell follows the frame, whatever its offset says.
Bytes WriteFme(Frame frame, ByteView encoded_cell);

}  // namespace df
