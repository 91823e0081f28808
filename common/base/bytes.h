#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace df {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);
Bytes ToBytes(ByteView bytes);
Bytes ToBytes(std::string_view text);

// Reads little-endian values from bytes that it does not own. Whatever would leave them throws DamagedData.
// Offsets and sizes are signed and wide, so that values can be passed just as a file gives them.
class ByteReader {
public:
    explicit ByteReader(ByteView data) : data_(data) {}

    std::int64_t Size() const { return std::ssize(data_); }
    std::int64_t Position() const { return position_; }
    std::int64_t Remaining() const { return Size() - position_; }
    bool AtEnd() const { return position_ == Size(); }

    bool HasRange(std::int64_t offset, std::int64_t size) const {
        return offset >= 0 && size >= 0 && offset <= Size() && size <= Size() - offset;
    }
    void RequireRange(std::int64_t offset, std::int64_t size) const {
        if (!HasRange(offset, size)) ThrowDamaged();
    }
    // The bytes at an offset from the start; the position stays.
    ByteView Range(std::int64_t offset, std::int64_t size) const {
        RequireRange(offset, size);
        return data_.subspan(offset, size);
    }

    void Seek(std::int64_t offset) {
        RequireRange(offset, 0);
        position_ = offset;
    }
    void Skip(std::int64_t size) { Take(size); }
    ByteView Take(std::int64_t size) {
        const ByteView taken = Range(position_, size);
        position_ += size;
        return taken;
    }

    std::uint8_t UInt8() { return Take(1)[0]; }
    std::uint16_t UInt16() { return Unsigned<std::uint16_t>(); }
    std::uint32_t UInt32() { return Unsigned<std::uint32_t>(); }
    std::int16_t Int16() { return static_cast<std::int16_t>(UInt16()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }
    double Double();

    // A field of fixed size, up to its first NUL.
    std::string Name(std::int64_t field_size);

    // A 32-bit count of the records that follow, which is safe to allocate: they all lie within the data.
    // A negative count means none.
    std::size_t Count(std::int64_t record_size);

private:
    [[noreturn]] static void ThrowDamaged();

    template <typename T>
    T Unsigned() {
        const ByteView bytes = Take(sizeof(T));
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{bytes[i]} << (8 * i));
        return value;
    }

    ByteView data_;
    std::int64_t position_ = 0;
};

// Lays out little-endian values one after another. Each number is stored with its low bits, signed or not.
class ByteWriter {
public:
    std::int64_t Position() const { return std::ssize(data_); }

    void Int8(std::int64_t value) { data_.push_back(static_cast<std::uint8_t>(value)); }
    void Int16(std::int64_t value) { Integer(value, 2); }
    void Int32(std::int64_t value) { Integer(value, 4); }
    void Double(double value);
    void Append(ByteView bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
    void Append(std::string_view text) { Append(AsBytes(text)); }
    void Fill(std::size_t count, std::uint8_t value = 0) { data_.insert(data_.end(), count, value); }

    // A field of fixed size: the name is cut to it or padded with NULs.
    void Name(std::string_view name, std::size_t field_size);

    // Fills in an offset or size that was not known when its place was written.
    void PatchInt32(std::int64_t position, std::int64_t value);

    ByteView View() const { return data_; }
    Bytes Take() { return std::move(data_); }

private:
    void Integer(std::int64_t value, int size);

    Bytes data_;
};

}  // namespace df
