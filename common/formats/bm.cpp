/*
 * Converts BM data to pictures and back. ReadBm parses the fixed header first and then takes one
 * of three paths: a table of sub-images, a single run-length coded picture, or a single picture in
 * plain columns. IsMultiple is tested before the compression field, so a multiple BM always goes
 * through the table. In the other direction, MakeBmImage prepares a header, WriteBm writes one
 * picture uncompressed, and WriteMultipleBm builds the offset table before any picture, because
 * the table comes first in the output.
 */
#include "common/formats/bm.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "common/base/error.h"
#include "common/formats/column_runs.h"

namespace df {
namespace {

// Both sub-header writers must produce exactly this many bytes, since the offset table is computed
// from it. WriteSubHeader gives 8 + 4 + 1 + 11 + 1 + 3 = 28 and WriteHeaderWithoutMagic 8 + 1 + 1
// + 2 + 4 + 12 = 28.
constexpr int kSubHeaderSize = 28;
// Offsets in the table count from here, byte 34, just past the frame rate and the second byte.
constexpr int kTableAt = kBmHeaderSize + 2;
constexpr int kMultipleMark = -2;
constexpr int kTallestWithLogarithm = 2048;
constexpr int kCompressedWithRepeats = 1;
constexpr int kCompressedWithGaps = 2;

void ReadSizes(ByteReader& file, BmHeader& header) {
    for (std::int16_t* field : {&header.size_x, &header.size_y, &header.idem_x, &header.idem_y}) *field = file.Int16();
}

void WriteSizes(ByteWriter& file, const BmHeader& header) {
    for (const std::int16_t field : {header.size_x, header.size_y, header.idem_x, header.idem_y}) file.Int16(field);
}

void WriteHeaderWithoutMagic(ByteWriter& file, const BmHeader& header) {
    WriteSizes(file, header);
    file.Int8(header.transparent);
    file.Int8(header.log_size_y);
    file.Int16(header.compressed);
    file.Int32(header.data_size);
    file.Fill(12);
}

void WriteSubHeader(ByteWriter& file, const BmHeader& header) {
    WriteSizes(file, header);
    file.Int32(header.data_size);
    file.Int8(header.log_size_y);
    file.Append(header.spare);
    file.Int8(header.transparent);
    file.Fill(3);
}

// The reader is a copy, so seeking here leaves the caller's place in the table alone. The header
// starts as a copy of the file's, which supplies the magic; the other fields are overwritten.
BmImage ReadSubImage(ByteReader file, BmHeader header, std::int64_t offset) {
    file.Seek(offset);
    ReadSizes(file, header);
    header.compressed = 0;
    header.data_size = file.Int32();
    header.log_size_y = file.UInt8();
    std::ranges::copy(file.Take(std::ssize(header.spare)), header.spare.begin());
    header.transparent = file.UInt8();
    file.Skip(3);
    return {header, ReadColumns(file, header.size_x, header.size_y)};
}

void ReadSubImages(ByteReader file, Bm& bm) {
    bm.frame_rate = file.UInt8();
    bm.second_byte = file.UInt8();
    if (bm.header.idem_y < 0) throw DamagedData();
    // Offsets may be shared, so the file's length does not bound the sum of the pictures.
    std::int64_t pixels = 0;
    for (int i = 0; i < bm.header.idem_y; ++i) {
        // The reader may be copied before or after Int32 moves it on, as argument order is
        // unspecified. Either works, because ReadSubImage first seeks to an absolute position.
        bm.images.push_back(ReadSubImage(file, bm.header, std::int64_t{kTableAt} + file.Int32()));
        pixels += std::ssize(bm.images.back().picture.Pixels());
        if (pixels > Picture::kMostPixels) throw DamagedData();
    }
}

// The runs come first, then the offset of each column within them.
Picture ReadCompressed(ByteReader file, const BmHeader& header) {
    if (header.compressed != kCompressedWithRepeats && header.compressed != kCompressedWithGaps) throw DamagedData();
    // Here a control byte of 128 still means 128 literal pixels. With the default limit of 127 it
    // would be an empty run.
    const RunCoding coding{.longest_literal = 128, .repeats_next_byte = header.compressed == kCompressedWithRepeats};
    ByteReader runs(file.Take(header.data_size));
    ByteReader offsets(file.Take(4 * header.size_x));
    Picture picture(header.size_x, header.size_y);
    for (int x = 0; x < picture.Width(); ++x) {
        runs.Seek(offsets.Int32());
        // DecodeColumn works on its own copy of the reader, so each column needs the Seek above.
        // Its result is ignored: a run that passes the top is cut and the picture is still
        // accepted.
        DecodeColumn(runs, coding, picture, x);
    }
    return picture;
}

}  // namespace

BmHeader ReadBmHeader(ByteView file) {
    ByteReader reader(ByteReader(file).Range(0, kBmHeaderSize));
    BmHeader header;
    std::ranges::copy(reader.Take(std::ssize(header.magic)), header.magic.begin());
    ReadSizes(reader, header);
    header.transparent = reader.UInt8();
    header.log_size_y = reader.UInt8();
    header.compressed = reader.Int16();
    header.data_size = reader.Int32();
    return header;
}

Bm ReadBm(ByteView file) {
    Bm bm{.header = ReadBmHeader(file)};
    ByteReader reader(file);
    reader.Seek(kBmHeaderSize);
    if (bm.header.IsMultiple()) {
        ReadSubImages(reader, bm);
    } else if (bm.header.compressed != 0) {
        bm.images.push_back({bm.header, ReadCompressed(reader, bm.header)});
    } else {
        bm.images.push_back({bm.header, ReadColumns(reader, bm.header.size_x, bm.header.size_y)});
    }
    return bm;
}

BmImage MakeBmImage(Picture picture, std::uint8_t transparent) {
    // This check has to precede the casts below. It also keeps the pixel count within 32 bits, as
    // 32767 * 32767 is 1073676289.
    if (!std::in_range<std::int16_t>(std::max(picture.Width(), picture.Height()))) {
        throw Error("The picture is too large for a BM file");
    }
    BmHeader header{.transparent = transparent, .data_size = picture.Width() * picture.Height()};
    header.size_x = header.idem_x = static_cast<std::int16_t>(picture.Width());
    header.size_y = header.idem_y = static_cast<std::int16_t>(picture.Height());
    const auto height = static_cast<unsigned>(picture.Height());
    // A height of 64 gives 6, while 100 and 4096 both leave the field at 0.
    if (std::has_single_bit(height) && height <= kTallestWithLogarithm) {
        header.log_size_y = static_cast<std::uint8_t>(std::countr_zero(height));
    }
    return {header, std::move(picture)};
}

Bytes WriteBm(const BmImage& image) {
    if (image.header.IsMultiple()) throw Error("A BM file cannot hold a picture that is only one pixel wide");
    ByteWriter file;
    file.Append(image.header.magic);
    WriteHeaderWithoutMagic(file, image.header);
    file.Append(ToColumns(image.picture));
    return file.Take();
}

Bytes WriteMultipleBm(const Bm& bm, SubHeaderLayout layout) {
    ByteWriter table;
    // The first picture follows the table itself, 4 bytes an entry. With two pictures of 64 by 64
    // the entries are 8 and 8 + 28 + 4096 = 4132.
    std::int64_t offset = 4 * std::ssize(bm.images);
    for (const BmImage& image : bm.images) {
        table.Int32(offset);
        offset += kSubHeaderSize + std::ssize(image.picture.Pixels());
    }
    BmHeader header = bm.header;
    header.size_x = 1;
    // Holds the low 16 bits of the length after the file header, the two bytes before the table
    // included. The cast may wrap, which is why IsMultiple is tested afterwards.
    header.size_y = static_cast<std::int16_t>(kTableAt - kBmHeaderSize + offset);
    header.idem_x = kMultipleMark;
    header.idem_y = static_cast<std::int16_t>(bm.images.size());
    // A length whose low 16 bits are 1 would read as a simple BM of one pixel.
    if (!header.IsMultiple() || !std::in_range<std::int16_t>(bm.images.size()) ||
        !std::in_range<std::int32_t>(offset)) {
        throw Error("These pictures do not fit into one BM file");
    }

    ByteWriter file;
    file.Append(header.magic);
    WriteHeaderWithoutMagic(file, header);
    file.Int8(bm.frame_rate);
    file.Int8(bm.second_byte);
    file.Append(table.View());
    // The table above holds for either layout because both are equally long. ReadSubImage expects
    // the kGame order.
    const auto write_sub_header = layout == SubHeaderLayout::kGame ? WriteSubHeader : WriteHeaderWithoutMagic;
    for (const BmImage& image : bm.images) {
        write_sub_header(file, image.header);
        file.Append(ToColumns(image.picture));
    }
    return file.Take();
}

}  // namespace df
