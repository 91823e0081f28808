/*
 * Reads and writes palettes and light tables, scales colours and matches one palette to another.
 * The PAL and PLTT functions share the loops over colour triples and differ in the range they
 * pass. The three scaling functions share one helper that applies a function to each component.
 * BuildRemapTable compares each source colour with every allowed target colour.
 */
#include "common/formats/palette.h"

#include <algorithm>
#include <limits>

namespace df {
namespace {

constexpr int kLastColor = 255;
constexpr int kLastBrightColor = 31;

Palette ReadTriples(ByteReader& file, int first, int last) {
    Palette palette{};
    // The braces fix the order of the three reads. The index is an int because a byte could not
    // pass a last of 255, and a first above last reads nothing.
    for (int i = first; i <= last; ++i) palette[i] = {file.UInt8(), file.UInt8(), file.UInt8()};
    return palette;
}

void WriteTriples(ByteWriter& file, const Palette& palette, int first, int last) {
    for (int i = first; i <= last; ++i) {
        for (const std::uint8_t component : {palette[i].red, palette[i].green, palette[i].blue}) file.Int8(component);
    }
}

// The result is cut to its low byte, so a scale that must not wrap has to clamp by itself: 64 * 4
// = 256 becomes 0.
template <typename Scale>
Palette Scaled(Palette palette, Scale scale) {
    for (Rgb& color : palette) {
        for (std::uint8_t* component : {&color.red, &color.green, &color.blue}) {
            *component = static_cast<std::uint8_t>(scale(*component));
        }
    }
    return palette;
}

int SquaredDistance(Rgb a, Rgb b) {
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

bool IsAllowed(int target, const RemapOptions& options) {
    return target == 0 ? !options.not_0 : target > kLastBrightColor || !options.not_1_to_31;
}

}  // namespace

Palette ReadPal(ByteView file) {
    ByteReader reader(file);
    return ReadTriples(reader, 0, kLastColor);
}

Bytes WritePal(const Palette& palette) {
    ByteWriter file;
    WriteTriples(file, palette, 0, kLastColor);
    return file.Take();
}

Pltt ReadPltt(ByteView file) {
    ByteReader reader(file);
    Pltt pltt{.first = reader.UInt8(), .last = reader.UInt8()};
    pltt.colors = ReadTriples(reader, pltt.first, pltt.last);
    return pltt;
}

// A zero byte closes the file; no reader needs it.
Bytes WritePltt(const Pltt& pltt) {
    ByteWriter file;
    file.Int8(pltt.first);
    file.Int8(pltt.last);
    WriteTriples(file, pltt.colors, pltt.first, pltt.last);
    file.Int8(0);
    return file.Take();
}

Palette Widened(const Palette& palette) {
    return Scaled(palette, [](int component) { return component * 4; });
}

Palette Narrowed(const Palette& palette) {
    return Scaled(palette, [](int component) { return component / 4; });
}

Palette WithContrast(const Palette& palette, int multiplier) {
    // In 64 bits the product cannot overflow, whatever the multiplier.
    return Scaled(palette,
                  [=](std::int64_t component) { return std::clamp<std::int64_t>(component * multiplier, 0, 255); });
}

RemapTable BuildRemapTable(const Palette& source, const Palette& target, const RemapOptions& options) {
    RemapTable table{};
    for (int from = 0; from <= kLastColor; ++from) {
        int best = std::numeric_limits<int>::max();
        for (int to = 0; to <= kLastColor; ++to) {
            if (!IsAllowed(to, options)) continue;
            const int distance = SquaredDistance(source[from], target[to]);
            // Going upwards, a strictly smaller distance keeps the lowest of equals, and the
            // second test lets the own index take over. If all colours are equal, 5 first goes to
            // 0, then to 5, and 6 no longer displaces it. Some target is found under any options,
            // as those above 31 are always allowed.
            if (distance < best || (distance == best && to == from)) {
                best = distance;
                table[from] = static_cast<std::uint8_t>(to);
            }
        }
    }
    // Set after the search, so it holds even where not_0 forbids 0 as a target.
    if (options.keep_zero) table[0] = 0;
    return table;
}

ColorMap ReadCmp(ByteView file) {
    ByteReader reader(file);
    ColorMap tables;
    // Takes 32 * 256 = 8192 bytes; what follows them is not read.
    for (RemapTable& table : tables) std::ranges::copy(reader.Take(std::ssize(table)), table.begin());
    return tables;
}

Bytes WriteCmp(const ColorMap& tables, ByteView trailer) {
    ByteWriter file;
    for (const RemapTable& table : tables) file.Append(table);
    file.Append(trailer);
    return file.Take();
}

}  // namespace df
