#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/base/bytes.h"
#include "common/formats/fme.h"

// The game's sprites: actions, each with a sequence for every viewing angle; sequences of frames; frames place cells.
// Records are shared freely, so they are read one at a time by their offsets, frames and cells as in an FME.
namespace df {

inline constexpr int kWaxSlots = 32;
inline constexpr std::int32_t kWaxVersion = 0x11000;
inline constexpr std::int32_t kWaxNaturalSize = 65536;

// Offsets from the start of the file; 0 is an empty slot.
using WaxOffsets = std::array<std::int32_t, kWaxSlots>;

struct WaxHeader {
    std::int32_t version = 0;
    std::int32_t sequence_count = 0;
    std::int32_t frame_count = 0;
    std::int32_t cell_count = 0;
    WaxOffsets actions{};
};

struct WaxAction {
    std::int32_t world_width = 0;
    std::int32_t world_height = 0;
    std::int32_t frame_rate = 0;
    WaxOffsets sequences{};
};

WaxHeader ReadWaxHeader(ByteView file);
WaxAction ReadWaxAction(ByteView file, std::int64_t offset);
// The offsets of its frames.
WaxOffsets ReadWaxSequence(ByteView file, std::int64_t offset);

// The first frame of the first action as seen from the front: what a preview shows.
Frame ReadFirstWaxFrame(ByteView file);

// A sprite to be written. Its records name each other by their places in these lists.
struct WaxPlan {
    using Slots = std::array<std::optional<int>, kWaxSlots>;

    struct Action {
        std::int32_t world_width = kWaxNaturalSize;
        std::int32_t world_height = kWaxNaturalSize;
        std::int32_t frame_rate = 0;
        Slots sequences;
    };
    struct Placement {
        std::int32_t insert_x = 0;
        std::int32_t insert_y = 0;
        std::int32_t flip = 0;
        int cell = 0;
    };

    std::int32_t version = kWaxVersion;
    std::vector<Action> actions;
    std::vector<Slots> sequences;
    std::vector<Placement> frames;
    std::vector<Bytes> cells;  // from EncodePlainCell or EncodeCompressedCell
    int unwritten_cells = 0;   // only counted in the header
};

// Throws when there are more than 32 actions, or when a record names one that is not there.
Bytes WriteWax(const WaxPlan& plan);

}  // namespace df
