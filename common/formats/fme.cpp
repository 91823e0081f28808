/*
 * Reads and writes a picture together with the frame that places it. Reading goes from the frame
 * through its cell offset to ReadCell, which picks plain columns or runs by the cell's compressed
 * field. Writing goes the other way: a cell is first encoded into bytes of its own, its column
 * offsets counted from its own first byte, and WriteFme then puts a frame in front.
 */
#include "common/formats/fme.h"

#include "common/formats/column_runs.h"

namespace df {
namespace {

constexpr int kCellHeaderSize = 24;
constexpr int kDataSizeAt = 12;

// The runs follow the table directly, so the first offset tells from where all are counted.
void ReadCompressedColumns(ByteReader file, std::int64_t width, std::int64_t height, RunCoding coding, Cell& cell) {
    ByteReader table(file.Take(4 * width));
    const ByteReader runs(file.Take(file.Remaining()));
    cell.picture = Picture(width, height);
    // With a width of 0 the table is empty and there would be no first offset to read.
    if (cell.picture.Empty()) return;

    const std::int64_t origin = table.Int32();
    std::int64_t start = 0;
    for (int x = 0; x < width; ++x) {
        const std::int64_t next = table.AtEnd() ? runs.Size() : table.Int32() - origin;
        // A next offset that does not lie behind this start cannot end the column, so the column
        // may then read on to the end of the data. Offsets 32 and 34 give origin 32: column 0 gets
        // bytes 0 and 1 of the runs, column 1 the rest.
        const std::int64_t end = next > start ? next : runs.Size();
        if (!DecodeColumn(ByteReader(runs.Range(start, end - start)), coding, cell.picture, x)) cell.overrun = true;
        start = next;
    }
}

ByteWriter BeginCell(const Picture& picture, bool compressed, std::int32_t data_size) {
    ByteWriter cell;
    for (const int field : {picture.Width(), picture.Height(), int{compressed}, data_size, 0, 0}) cell.Int32(field);
    return cell;
}

}  // namespace

Frame ReadFrame(ByteView file, std::int64_t offset) {
    ByteReader frame(ByteReader(file).Range(offset, kFrameSize));
    // A braced list is evaluated from left to right, so the fields are read in the order of the
    // file.
    return {.insert_x = frame.Int32(), .insert_y = frame.Int32(), .flip = frame.Int32(), .cell_offset = frame.Int32()};
}

Cell ReadCell(ByteView file, std::int64_t offset, Control128 control_128) {
    ByteReader reader(file);
    reader.Seek(offset);
    const std::int64_t width = reader.Int32();
    const std::int64_t height = reader.Int32();
    Cell cell{.compressed = reader.Int32(), .data_size = reader.Int32()};
    // Two of the header's six fields are not read; the seek passes over them to the pixels or the
    // column table.
    reader.Seek(offset + kCellHeaderSize);
    if (cell.compressed == 0) {
        cell.picture = ReadColumns(reader, width, height);
    } else {
        const RunCoding coding{.longest_literal = control_128 == Control128::kLiteralRun ? 128 : 127};
        ReadCompressedColumns(reader, width, height, coding, cell);
    }
    return cell;
}

Fme ReadFme(ByteView file, Control128 control_128) {
    const Frame frame = ReadFrame(file);
    return {frame, ReadCell(file, frame.cell_offset, control_128)};
}

Bytes EncodePlainCell(const Picture& picture, std::int32_t data_size) {
    ByteWriter cell = BeginCell(picture, false, data_size);
    cell.Append(ToColumns(picture));
    return cell.Take();
}

Bytes EncodeCompressedCell(const Picture& picture, const RemapTable& remap, int shortest_gap) {
    ByteWriter cell = BeginCell(picture, true, 0);
    // Room for the column table, whose offsets are known only as the columns are written.
    cell.Fill(4 * picture.Width());
    const Bytes columns = ToColumns(picture);
    for (int x = 0; x < picture.Width(); ++x) {
        cell.PatchInt32(kCellHeaderSize + 4 * x, cell.Position());
        EncodeColumn(ByteView(columns).subspan(x * picture.Height(), picture.Height()), remap, shortest_gap, cell);
    }
    // The size counts the header and the table too: two columns with 7 bytes of runs give 24 + 8 +
    // 7 = 39.
    cell.PatchInt32(kDataSizeAt, cell.Position());
    return cell.Take();
}

void WriteFrame(ByteWriter& file, const Frame& frame) {
    for (const std::int32_t field : {frame.insert_x, frame.insert_y, frame.flip, frame.cell_offset}) file.Int32(field);
    file.Fill(16);
}

Bytes WriteFme(Frame frame, ByteView encoded_cell) {
    // The frame is a copy, so the caller's offset stays as it was.
    frame.cell_offset = kFrameSize;
    ByteWriter file;
    WriteFrame(file, frame);
    file.Append(encoded_cell);
    return file.Take();
}

}  // namespace df
