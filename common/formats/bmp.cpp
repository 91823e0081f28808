/*
 * Reads and writes uncompressed bitmaps with 8 bits a pixel. ReadBmp lets ReadBmpHeader normalise
 * the old and newer header forms, rejects what it cannot handle, and then collects the rows and
 * the colour table separately, each from its own position. WriteBmp produces a single form: a
 * 40-byte info header, a full table of 256 colours and rows from the bottom up.
 */
#include "common/formats/bmp.h"

#include <algorithm>
#include <cstdlib>

#include "common/base/error.h"

namespace df {
namespace {

constexpr std::string_view kMagic = "BM";
constexpr int kPixelOffsetAt = 10;
constexpr int kFileHeaderSize = 14;
constexpr int kCoreInfoSize = 12;
constexpr int kInfoSize = 40;
constexpr std::int64_t kColors = 256;
constexpr int kPixelsAt = kFileHeaderSize + kInfoSize + 4 * kColors;

// Rows are padded to a multiple of 4 bytes: a width of 5 takes 8 bytes, a width of 8 stays 8.
std::int64_t RowSize(std::int64_t width) {
    return (width + 3) / 4 * 4;
}

// Paint programs shorten the table, with or without saying so in the header.
Palette ReadColorTable(ByteReader file, const BmpHeader& header) {
    file.Seek(kFileHeaderSize + header.info_size);
    const int entry_size = header.info_size == kCoreInfoSize ? 3 : 4;
    // The table cannot reach past the start of the pixels. With a 40-byte info header and pixels
    // at 118 there is room for (118 - 54) / 4 = 16 colours. A pixel offset before the table makes
    // the count negative, and the loop does not run.
    const std::int64_t count = std::min(kColors, (header.pixel_offset - file.Position()) / entry_size);
    Palette palette{};
    for (std::int64_t i = 0; i < count; ++i) {
        const ByteView entry = file.Take(entry_size);
        palette[i] = {.red = entry[2], .green = entry[1], .blue = entry[0]};
    }
    return palette;
}

}  // namespace

BmpHeader ReadBmpHeader(ByteView file) {
    if (!AsText(file).starts_with(kMagic)) throw DamagedData("Not a Windows bitmap");
    ByteReader reader(file);
    reader.Seek(kPixelOffsetAt);
    BmpHeader header{.pixel_offset = reader.UInt32(), .info_size = reader.UInt32()};
    const bool core = header.info_size == kCoreInfoSize;
    if (!core && header.info_size < kInfoSize) throw DamagedData("Not a Windows bitmap");
    header.width = core ? reader.UInt16() : reader.Int32();
    // Kept in 64 bits so that std::abs also works for -2147483648, whose magnitude does not fit
    // into 32.
    const std::int64_t height = core ? reader.UInt16() : reader.Int32();
    header.height = std::abs(height);
    header.top_down = height < 0;
    header.planes = reader.UInt16();
    header.bits_per_pixel = reader.UInt16();
    // The 12-byte header has no such field, so compression stays 0 and ReadBmp accepts it.
    if (!core) header.compression = reader.Int32();
    return header;
}

Bmp ReadBmp(ByteView file) {
    const BmpHeader header = ReadBmpHeader(file);
    if (!header.Has256Colors()) throw Error("Not a 256 colors BMP");
    if (header.compression != 0) throw Error("BMP must not be compressed");

    const ByteReader reader(file);
    const std::int64_t row_size = RowSize(header.width);
    ByteReader rows(reader.Range(header.pixel_offset, row_size * header.height));
    Bmp bmp{Picture(header.width, header.height), ReadColorTable(reader, header)};
    for (int i = 0; i < bmp.picture.Height(); ++i) {
        // Unless the bitmap is top-down, its first row is the lowest: with a height of 3, the rows
        // go to 2, 1 and 0.
        const int y = header.top_down ? i : bmp.picture.Height() - 1 - i;
        // Takes the whole padded row, to stay aligned with the next one, but copies only the
        // visible width.
        std::ranges::copy(rows.Take(row_size).first(header.width), bmp.picture.Row(y).begin());
    }
    return bmp;
}

Bytes WriteBmp(const Picture& picture, const Palette& palette, BmpCounts counts) {
    const std::int64_t row_size = RowSize(picture.Width());
    const std::int64_t image_size = row_size * picture.Height();
    const bool stated = counts == BmpCounts::kStated;

    ByteWriter file;
    file.Append(kMagic);
    file.Int32(kPixelsAt + image_size);
    file.Fill(4);
    file.Int32(kPixelsAt);

    for (const int field : {kInfoSize, picture.Width(), picture.Height()}) file.Int32(field);
    file.Int16(1);  // planes
    file.Int16(8);  // bits per pixel
    file.Int32(0);  // compression
    file.Int32(stated ? image_size : 0);
    file.Fill(8);                      // resolution
    file.Int32(stated ? kColors : 0);  // used
    file.Int32(stated ? kColors : 0);  // important

    // Stored lowest byte first, this gives blue, green, red and a zero, the order in which
    // ReadColorTable picks them up.
    for (const Rgb& color : palette) file.Int32(color.red << 16 | color.green << 8 | color.blue);
    // The height was written as a positive number, which means that the bottom row comes first.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        file.Append(picture.Row(y));
        file.Fill(row_size - picture.Width());
    }
    return file.Take();
}

}  // namespace df
