/*
 * Reads single sprite records at given offsets and writes a whole sprite from a plan. Reading goes
 * down from the header's slots to actions, sequences and frames. Writing takes two passes: Layout
 * first fixes the position of every record, then the records are appended in the same order, so a
 * slot can point to one that is not written yet.
 */
#include "common/formats/wax.h"

#include "common/base/error.h"
#include "common/base/numbers.h"

namespace df {
namespace {

// Four fields, the reserved bytes and 32 slots of 4 bytes: 16 + 16 + 128 = 160. An action has
// three fields, which makes 156, and a sequence none, which makes 144. Layout counts with these
// sizes, so they must match what WriteWax appends.
constexpr int kHeaderSize = 160;
constexpr int kActionSize = 156;
constexpr int kSequenceSize = 144;
constexpr int kReservedSize = 16;

using Positions = std::vector<std::int32_t>;

// Each of the three kinds of record ends with reserved bytes and its slots.
WaxOffsets ReadSlots(ByteReader& record) {
    record.Skip(kReservedSize);
    WaxOffsets offsets;
    for (std::int32_t& offset : offsets) offset = record.Int32();
    return offsets;
}

// Turns a place in one of the plan's lists into a file offset. The kind only serves the message.
std::int32_t PositionOf(const Positions& positions, int number, const char* kind) {
    if (!HasIndex(positions, number)) throw Error(std::string("The sprite has no ") + kind + " " + Decimal(number));
    return positions[number];
}

void WriteSlots(ByteWriter& file, const WaxPlan::Slots& slots, const Positions& positions, const char* kind) {
    file.Fill(kReservedSize);
    // The header lies at offset 0, so no record can, and 0 is free to mean an empty slot.
    for (const std::optional<int>& slot : slots) file.Int32(slot ? PositionOf(positions, *slot, kind) : 0);
}

// Hands out the places of records that follow each other.
class Layout {
public:
    std::int32_t Place(std::size_t size) {
        const auto position = static_cast<std::int32_t>(end_);
        end_ += size;
        return position;
    }
    // Two actions, for example, get 160 and 316, and the next record starts at 472.
    Positions Place(std::size_t count, std::size_t size) {
        Positions positions(count);
        for (std::int32_t& position : positions) position = Place(size);
        return positions;
    }

private:
    std::size_t end_ = kHeaderSize;
};

// Without this, an empty slot would have the header read as if it were a record.
std::int32_t RequireRecord(std::int32_t offset) {
    if (offset == 0) throw DamagedData("The sprite holds no picture");
    return offset;
}

}  // namespace

WaxHeader ReadWaxHeader(ByteView file) {
    ByteReader header(file);
    // A braced list is evaluated from left to right, so these reads follow the order of the file.
    return {.version = header.Int32(),
            .sequence_count = header.Int32(),
            .frame_count = header.Int32(),
            .cell_count = header.Int32(),
            .actions = ReadSlots(header)};
}

WaxAction ReadWaxAction(ByteView file, std::int64_t offset) {
    ByteReader action(ByteReader(file).Range(offset, kActionSize));
    return {.world_width = action.Int32(),
            .world_height = action.Int32(),
            .frame_rate = action.Int32(),
            .sequences = ReadSlots(action)};
}

WaxOffsets ReadWaxSequence(ByteView file, std::int64_t offset) {
    ByteReader sequence(ByteReader(file).Range(offset, kSequenceSize));
    return ReadSlots(sequence);
}

Frame ReadFirstWaxFrame(ByteView file) {
    const WaxAction action = ReadWaxAction(file, RequireRecord(ReadWaxHeader(file).actions[0]));
    const WaxOffsets frames = ReadWaxSequence(file, RequireRecord(action.sequences[0]));
    return ReadFrame(file, RequireRecord(frames[0]));
}

Bytes WriteWax(const WaxPlan& plan) {
    // The loop over the header's slots would silently leave out any further action.
    if (CountOf(plan.actions) > kWaxSlots) throw Error("A sprite cannot have more than 32 actions");
    Layout layout;
    // This order has to stay the order of the writing below, or the offsets point to the wrong
    // records.
    const Positions actions = layout.Place(plan.actions.size(), kActionSize);
    const Positions sequences = layout.Place(plan.sequences.size(), kSequenceSize);
    const Positions frames = layout.Place(plan.frames.size(), kFrameSize);
    Positions cells;
    for (const Bytes& cell : plan.cells) cells.push_back(layout.Place(cell.size()));

    ByteWriter file;
    for (const int field : {plan.version, CountOf(sequences), CountOf(frames), CountOf(cells) + plan.unwritten_cells}) {
        file.Int32(field);
    }
    file.Fill(kReservedSize);
    for (int i = 0; i < kWaxSlots; ++i) file.Int32(HasIndex(actions, i) ? actions[i] : 0);
    for (const WaxPlan::Action& action : plan.actions) {
        for (const std::int32_t field : {action.world_width, action.world_height, action.frame_rate}) file.Int32(field);
        WriteSlots(file, action.sequences, sequences, "sequence");
    }
    for (const WaxPlan::Slots& sequence : plan.sequences) WriteSlots(file, sequence, frames, "frame");
    for (const WaxPlan::Placement& frame : plan.frames) {
        WriteFrame(file, {frame.insert_x, frame.insert_y, frame.flip, PositionOf(cells, frame.cell, "cell")});
    }
    // Each cell is written once, however many frames name it.
    for (const Bytes& cell : plan.cells) file.Append(cell);
    return file.Take();
}

}  // namespace df
