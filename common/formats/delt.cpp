/*
 * Converts DELT pictures and the ANIM container to and from bytes. A DELT is a sequence of
 * horizontal lines, each with its own position, so transparent pixels are simply not stored.
 * ReadDelt decodes each line and draws it into the picture; WriteDelt cuts every row into visible
 * stretches and stores each in the shorter of two forms. The ANIM functions treat frames as opaque
 * blocks with a length in front and leave decoding to the caller.
 */
#include "common/formats/delt.h"

#include <algorithm>
#include <utility>

#include "common/base/error.h"

namespace df {
namespace {

constexpr std::ptrdiff_t kLongestLine = 127;

// In the size of a line and in a code, the lowest bit tells the form and the others count the pixels.
Bytes ReadLinePixels(ByteReader& file, int size) {
    const std::size_t length = size / 2;
    if (size % 2 == 0) return ToBytes(file.Take(length));
    Bytes pixels;
    while (pixels.size() < length) {
        const int code = file.UInt8();
        // Code 7 repeats the next byte 3 times; code 6 is followed by 3 separate pixels.
        if (code % 2 == 1) {
            pixels.insert(pixels.end(), code / 2, file.UInt8());
        } else {
            const ByteView literal = file.Take(code / 2);
            pixels.insert(pixels.end(), literal.begin(), literal.end());
        }
    }
    // The last code may run past the end of the line, and the surplus is dropped.
    pixels.resize(length);
    return pixels;
}

// Clips to the picture. The line's bytes have been consumed by then, so skipping it does not
// disturb the reading of the next one.
void DrawLine(ByteView pixels, int x, int y, Picture& picture) {
    if (y < 0 || y >= picture.Height()) return;
    for (const std::uint8_t pixel : pixels) {
        if (x >= 0 && x < picture.Width()) picture.At(x, y) = pixel;
        ++x;
    }
}

Bytes CompressLine(ByteView pixels, const RemapTable& remap) {
    ByteWriter codes;
    for (auto group = pixels.begin(); group != pixels.end();) {
        const auto end = std::find_if(group, pixels.end(), [&](std::uint8_t pixel) { return pixel != *group; });
        // Every group costs two bytes. A lone pixel is a literal of one, code 2; three equal
        // pixels give code 7. A full line of 127 gives 255, the most a byte holds, hence
        // kLongestLine.
        codes.Int8(end - group == 1 ? 2 : 2 * (end - group) + 1);
        codes.Int8(remap[*group]);
        group = end;
    }
    return codes.Take();
}

void WriteLine(ByteWriter& file, ByteView pixels, std::int64_t x, int y, const RemapTable& remap) {
    const Bytes codes = CompressLine(pixels, remap);
    // Four equal pixels shrink to two bytes and get size 9; two equal pixels would gain nothing
    // and are stored plainly with size 4.
    const bool compressed = codes.size() < pixels.size();
    file.Int16(2 * std::ssize(pixels) + compressed);
    file.Int16(x);
    file.Int16(y);
    if (compressed) {
        file.Append(codes);
    } else {
        for (const std::uint8_t pixel : pixels) file.Int8(remap[pixel]);
    }
}

void WriteRow(ByteWriter& file, ByteView row, int y, const RemapTable& remap) {
    // Transparency is judged on the original value, before the remap.
    const auto visible = [](std::uint8_t pixel) { return pixel != 0; };
    for (auto start = std::ranges::find_if(row, visible); start != row.end();) {
        // A line stops at the first transparent pixel or after 127, so a stretch of 200 becomes
        // lines of 127 and 73.
        const auto end = std::find_if_not(start, start + std::min(row.end() - start, kLongestLine), visible);
        WriteLine(file, ByteView(start, end), start - row.begin(), y, remap);
        start = std::find_if(end, row.end(), visible);
    }
}

}  // namespace

Delt ReadDelt(ByteView file) {
    ByteReader reader(file);
    Delt delt{.offset_x = reader.Int16(), .offset_y = reader.Int16()};
    const int last_column = reader.Int16();
    const int last_row = reader.Int16();
    // The file stores the last column and row, not the size: 63 means 64 pixels.
    delt.picture = Picture(last_column + 1, last_row + 1);
    while (!reader.AtEnd()) {
        const int size = reader.UInt16();
        // Zero marks the end. WriteRow never emits an empty line, so no line it writes can be
        // mistaken for the mark.
        if (size == 0) break;
        const int x = reader.Int16();
        const int y = reader.Int16();
        DrawLine(ReadLinePixels(reader, size), x, y, delt.picture);
    }
    return delt;
}

Bytes WriteDelt(const Delt& delt, const RemapTable& remap) {
    const Picture& picture = delt.picture;
    // The last index is what must fit, so a side of 32768 is still allowed.
    if (!std::in_range<std::int16_t>(std::max(picture.Width(), picture.Height()) - 1)) {
        throw Error("The picture is too large for a DELT file");
    }
    ByteWriter file;
    file.Int16(delt.offset_x);
    file.Int16(delt.offset_y);
    file.Int16(picture.Width() - 1);
    file.Int16(picture.Height() - 1);
    for (int y = 0; y < picture.Height(); ++y) WriteRow(file, picture.Row(y), y, remap);
    file.Int16(0);
    return file.Take();
}

// The frames are views into the given bytes, which must outlive them.
std::vector<ByteView> ReadAnim(ByteView file) {
    ByteReader reader(file);
    const int count = reader.Int16();
    if (count < 0) throw DamagedData();
    std::vector<ByteView> frames(count);
    for (ByteView& frame : frames) frame = reader.Take(reader.Int32());
    return frames;
}

Bytes WriteAnim(std::span<const Bytes> frames) {
    if (!std::in_range<std::int16_t>(frames.size())) throw Error("There are too many frames for an ANIM file");
    ByteWriter file;
    file.Int16(std::ssize(frames));
    for (const Bytes& frame : frames) {
        file.Int32(std::ssize(frame));
        file.Append(frame);
    }
    return file.Take();
}

}  // namespace df
