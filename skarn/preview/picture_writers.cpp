/*
 * Turns indexed bitmaps into the bytes of BM, FME and WAX files. Each bitmap is first reduced to
 * what the format library takes, a BM image or an encoded cell, and the writers in df then lay out
 * the file. A WAX also needs its schema: SchemaLine parses one line, SceneOf, SequenceOf and
 * FrameOf turn the result into parts of a WaxPlan, and the finished plan is written in one go.
 * Nothing is kept between calls, and a line that does not parse throws an error that quotes it.
 */
#include "skarn/preview/picture_writers.h"

#include <algorithm>
#include <bit>
#include <map>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/formats/bm.h"
#include "common/formats/wax.h"

namespace df::skarn {
namespace {

constexpr std::array<std::uint8_t, 4> kBmMagic = {'B', 'M', 0x01, 0x0E};
constexpr std::int32_t kWrittenWaxVersion = 0x00100100;

BmImage BmImageOf(const CIndexedBitmap& frame) {
    BmImage image = MakeBmImage(frame.m_pBits, kBmOpaque);
    image.header.magic = kBmMagic;
    image.header.idem_x = image.header.idem_y = 0;
    // This is the number of bits in the height, so 64 gives 7 and 63 gives 6.
    image.header.log_size_y = static_cast<std::uint8_t>(std::bit_width(static_cast<unsigned>(frame.m_pBits.Height())));
    return image;
}

Bytes CellOf(const CIndexedBitmap& frame) {
    return EncodePlainCell(frame.m_pBits, CountOf(frame.m_pBits.Pixels()));
}

// What follows the first label of a schema line: a list of numbers, then more labels with one number each.
class SchemaLine {
public:
    // Text before the label, such as the place number in "0: seq=", is skipped. The line is stored
    // first because Refuse quotes it, even from here.
    SchemaLine(const std::string& line, std::string_view first_label) : line_(line) {
        const std::size_t start = line.find(first_label);
        if (start == line.npos) Refuse();

        // With a space after each '=', "fr=8" splits into "fr=" and "8" just as "fr= 8" does. The
        // words are views into this string, so it has to outlive the loop.
        std::string spaced;
        for (const char c : line.substr(start + first_label.size())) {
            spaced += c == ',' ? ' ' : c;
            if (c == '=') spaced += ' ';
        }
        const std::vector<std::string_view> words = SplitWords(spaced);
        for (auto word = words.begin(); word != words.end(); ++word) {
            // A label takes the next word as its value. One at the very end has no value, so it
            // goes to Number and is refused. When a label is repeated, the last value stays.
            if (word->ends_with('=') && word + 1 != words.end()) {
                const std::string label(*word);
                values_[label] = Number(*++word);
            } else {
                list_.push_back(Number(*word));
            }
        }
    }

    // The bounds let SceneOf divide by the count and SequenceOf copy into its slots without checks
    // of their own.
    const std::vector<int>& List(int fewest, int most) const {
        if (CountOf(list_) < fewest || CountOf(list_) > most) Refuse();
        return list_;
    }

    int Value(const std::string& label) const {
        const auto found = values_.find(label);
        if (found == values_.end()) Refuse();
        return found->second;
    }

private:
    [[noreturn]] void Refuse() const {
        throw Error("Cannot create WAX file\ndue to this line of the map file:\n" + line_);
    }

    int Number(std::string_view word) const {
        const std::optional<int> number = ParseInt(word);
        if (!number) Refuse();
        return *number;
    }

    std::string line_;
    std::vector<int> list_;
    std::map<std::string, int> values_;
};

WaxPlan::Action SceneOf(const SchemaLine& line) {
    WaxPlan::Action scene{
        .world_width = line.Value("ww="), .world_height = line.Value("wh="), .frame_rate = line.Value("fr=")};
    const std::vector<int>& sequences = line.List(1, kWaxSlots);
    // With three sequences the share is 10 and 2 are left over: views 0 to 11 take the first, 12
    // to 21 the second and 22 to 31 the third. One to 32 sequences keep the share at 1 or more.
    const int share = kWaxSlots / CountOf(sequences);
    const int left_over = kWaxSlots % CountOf(sequences);
    for (int slot = 0; slot < kWaxSlots; ++slot)
        scene.sequences[slot] = sequences[std::max(slot - left_over, 0) / share];
    return scene;
}

WaxPlan::Slots SequenceOf(const SchemaLine& line) {
    WaxPlan::Slots slots;
    std::ranges::copy(line.List(0, kWaxSlots), slots.begin());
    return slots;
}

WaxPlan::Placement FrameOf(const SchemaLine& line) {
    return {.insert_x = line.Value("x="),
            .insert_y = line.Value("y="),
            .flip = line.Value("flip="),
            .cell = line.List(1, 1).front()};
}

}  // namespace

Bytes WriteBm(std::span<const CIndexedBitmap> frames) {
    if (frames.empty()) return {};
    if (frames.size() == 1) return df::WriteBm(BmImageOf(frames.front()));

    Bm bm{.header = {.magic = kBmMagic}, .second_byte = 0};
    for (const CIndexedBitmap& frame : frames) bm.images.push_back(BmImageOf(frame));
    // The magic stands once, in the file header, so the header of each picture is written without
    // it although BmImageOf fills it in.
    return WriteMultipleBm(bm, SubHeaderLayout::kHeaderWithoutMagic);
}

Bytes WriteFme(std::span<const CIndexedBitmap> frames) {
    ByteWriter file;
    for (const CIndexedBitmap& frame : frames) file.Append(df::WriteFme({}, CellOf(frame)));
    return file.Take();
}

Bytes WriteWax(std::span<const CIndexedBitmap> frames, const WaxSchema& schema) {
    // The cell lines are not parsed, so their number is what ties the map to the bitmaps. Cells
    // are added in the order of the bitmaps: "cell= 1" means the second one.
    if (frames.size() != schema.cells.size()) {
        throw Error("Cannot create WAX file\nsince the map file has " + Decimal(CountOf(schema.cells)) +
                    " cells, but there are " + Decimal(CountOf(frames)) + " bitmaps.");
    }
    WaxPlan plan{.version = kWrittenWaxVersion};
    for (const std::string& line : schema.scenes) plan.actions.push_back(SceneOf({line, "seq="}));
    for (const std::string& line : schema.sequences) plan.sequences.push_back(SequenceOf({line, "frames="}));
    for (const std::string& line : schema.frames) plan.frames.push_back(FrameOf({line, "cell="}));
    for (const CIndexedBitmap& frame : frames) plan.cells.push_back(CellOf(frame));
    return df::WriteWax(plan);
}

}  // namespace df::skarn
