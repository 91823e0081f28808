/*
 * Converts between text and bytes without changing them, and holds the less simple reads and
 * writes of the two byte classes.
 */
#include "common/base/bytes.h"

#include <algorithm>
#include <bit>

#include "common/base/error.h"

namespace df {

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes ToBytes(std::string_view text) {
    return ToBytes(AsBytes(text));
}

double ByteReader::Double() {
    return std::bit_cast<double>(Unsigned<std::uint64_t>());
}

std::string ByteReader::Name(std::int64_t field_size) {
    const std::string_view field = AsText(Take(field_size));
    // Without a NUL, find returns npos and the whole field is the name.
    return std::string(field.substr(0, field.find('\0')));
}

std::size_t ByteReader::Count(std::int64_t record_size) {
    const std::int64_t count = std::max(Int32(), 0);
    // The position is already behind the count here: 3 records of 16 bytes need 48 bytes from this
    // point.
    RequireRange(position_, count * record_size);
    return count;
}

void ByteReader::ThrowDamaged() {
    throw DamagedData();
}

void ByteWriter::Double(double value) {
    Integer(std::bit_cast<std::int64_t>(value), sizeof value);
}

void ByteWriter::Name(std::string_view name, std::size_t field_size) {
    // Cutting first keeps the subtraction below from wrapping. A name that fills the field gets no
    // closing NUL.
    name = name.substr(0, field_size);
    Append(name);
    Fill(field_size - name.size());
}

void ByteWriter::PatchInt32(std::int64_t position, std::int64_t value) {
    // The four bytes must have been written before, or at throws.
    for (int i = 0; i < 4; ++i) data_.at(position + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

void ByteWriter::Integer(std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) Int8(value >> (8 * i));
}

}  // namespace df
