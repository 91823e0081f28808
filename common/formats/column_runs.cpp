/*
 * Decodes and encodes one picture column at a time as literal runs and runs of equal pixels.
 */
#include "common/formats/column_runs.h"

#include <algorithm>

namespace df {
namespace {

constexpr int kRepeatMark = 128;
// The longest run must still fit into a byte with the mark added: 128 + 127 = 255.
constexpr std::size_t kLongestRun = 127;

}  // namespace

bool DecodeColumn(ByteReader runs, RunCoding coding, Picture& picture, int x) {
    int room = picture.Height();
    while (room > 0 && !runs.AtEnd()) {
        const int control = runs.UInt8();
        const bool literal = control <= coding.longest_literal;
        const int length = literal ? control : control - kRepeatMark;
        // With 3 pixels of room, a run of 5 draws 3 and the function returns false.
        const int kept = std::min(length, room);
        if (literal) {
            for (const std::uint8_t pixel : runs.Take(kept)) picture.At(x, --room) = pixel;
        } else {
            const std::uint8_t pixel = coding.repeats_next_byte ? runs.UInt8() : 0;
            for (int i = 0; i < kept; ++i) picture.At(x, --room) = pixel;
        }
        if (kept < length) return false;
    }
    return true;
}

// The column must begin with its lowest pixel, as DecodeColumn fills upwards. The shortest gap
// must be at least 1, or a visible pixel would never be passed.
void EncodeColumn(ByteView column, const RemapTable& remap, int shortest_gap, ByteWriter& runs) {
    for (auto next = column.begin(); next != column.end();) {
        // With a shortest gap of 2, the pixels 5 0 7 0 0 become a literal of three, its zero
        // remapped too, and then the byte 130.
        const auto gap = std::search_n(next, column.end(), shortest_gap, 0);
        while (next != gap) {
            const auto length = std::min<std::size_t>(gap - next, kLongestRun);
            runs.Int8(length);
            for (std::size_t i = 0; i < length; ++i) runs.Int8(remap[*next++]);
        }
        const auto gap_end = std::find_if(gap, column.end(), [](std::uint8_t pixel) { return pixel != 0; });
        while (next != gap_end) {
            // 200 transparent pixels become two runs, 127 and 73, written as 255 and 201.
            const auto length = std::min<std::size_t>(gap_end - next, kLongestRun);
            runs.Int8(kRepeatMark + length);
            next += length;
        }
    }
}

}  // namespace df
