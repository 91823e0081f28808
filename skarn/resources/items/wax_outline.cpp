/*
 * Walks a sprite from its header down through scenes, sequences, frames and cells, and builds on
 * the way both the editor's tree of items and the text lines of the schema. Sequences, frames and
 * cells are numbered from 0 by their offsets, in the order in which the walk first meets them;
 * labels in the tree count from 1. A record that several parents share keeps one number and one
 * line, though the tree may repeat it. A line's place in its list is its number, so the walk has
 * to start with an empty schema and no cell offsets.
 */
#include "skarn/resources/items/wax_outline.h"

#include <algorithm>
#include <map>

#include "common/base/numbers.h"
#include "common/formats/wax.h"

namespace df::skarn {
namespace {

constexpr int kCellHeaderSize = 24;
constexpr int kCompressedAt = 8;

// The sequence numbers for a scene's line, from those of its 32 views. A line shares the views out evenly, so a
// sequence that has more of them than another is named more than once.
std::vector<int> EvenShares(const std::vector<int>& views) {
    // Halved until each change of sequence falls on a multiple of it: with changes at views 8, 16
    // and 24 it goes from 32 to 16 to 8, and the line names four sequences. At 1 it divides every
    // view, so the halving ends.
    int share = kWaxSlots;
    for (int view = 1; view < CountOf(views); ++view) {
        while (views[view] != views[view - 1] && view % share != 0) share /= 2;
    }
    std::vector<int> numbers;
    for (int view = 0; view < CountOf(views); view += share) numbers.push_back(views[view]);
    return numbers;
}

// A line cannot leave a view empty, so such a one shows what its neighbour shows.
std::vector<std::int32_t> FilledViews(const WaxOffsets& slots) {
    const auto first = std::ranges::find_if(slots, [](std::int32_t offset) { return offset != 0; });
    // A scene without a single sequence gets no views, hence no children and no numbers in its
    // line.
    if (first == slots.end()) return {};
    std::vector<std::int32_t> views;
    for (const std::int32_t offset : slots) {
        // Empty views at the start take the first sequence there is, later ones that of the view
        // before: 0, 0, A, 0, B becomes A, A, A, A, B.
        views.push_back(offset != 0 ? offset : views.empty() ? *first : views.back());
    }
    return views;
}

// Walks a sprite, and gives each shared record one number and one line.
class WaxOutliner {
public:
    explicit WaxOutliner(ItemTree& tree) : tree_(tree), schema_(tree.schema) {}

    void AddScene(std::int32_t offset) {
        const WaxAction scene = ReadWaxAction(tree_.file, offset);
        CAuxTreeItem item = Item("Scene " + Decimal(CountOf(schema_.scenes) + 1));
        std::vector<int> views;
        std::int32_t previous = 0;
        for (const std::int32_t sequence : FilledViews(scene.sequences)) {
            // Neighbouring views with the same sequence share one item. Making the item also
            // numbers the sequence, which the lookup below relies on; no offset here is 0, so the
            // first view makes one.
            if (sequence != previous) item.children.push_back(SequenceItem(sequence));
            views.push_back(sequence_numbers_.at(sequence));
            previous = sequence;
        }
        std::string line = Decimal(CountOf(schema_.scenes)) + ": Seq= ";
        for (const int number : EvenShares(views)) Append(line, Decimal(number), ", ");
        Append(line, "fr= ", Decimal(scene.frame_rate), ", ww= ", Decimal(scene.world_width),
               ", wh= ", Decimal(scene.world_height));
        schema_.scenes.push_back(line);
        tree_.root.children.push_back(std::move(item));
    }

private:
    using Numbers = std::map<std::int32_t, int>;  // by offset

    static int NumberOf(Numbers& numbers, std::int32_t offset) {
        // The count is taken before the insertion, so the first offset gets 0; an offset already
        // known keeps its number.
        return numbers.try_emplace(offset, CountOf(numbers)).first->second;
    }

    CAuxTreeItem Item(std::string label, int index = -1) const {
        return {std::move(label), tree_.root.m_strPath, index};
    }

    CAuxTreeItem SequenceItem(std::int32_t offset) {
        const int number = NumberOf(sequence_numbers_, offset);
        CAuxTreeItem item = Item("Sequence " + Decimal(number + 1));
        std::string frames;
        for (const std::int32_t frame : ReadWaxSequence(tree_.file, offset)) {
            if (frame == 0) break;
            item.children.push_back(FrameItem(frame));
            Append(frames, frames.empty() ? "" : ", ", Decimal(frame_numbers_.at(frame)));
        }
        // The number equals the count of lines only on the first visit, so a later one adds no
        // line.
        if (!HasIndex(schema_.sequences, number)) schema_.sequences.push_back(Decimal(number) + ": Frames= " + frames);
        return item;
    }

    CAuxTreeItem FrameItem(std::int32_t offset) {
        const int number = NumberOf(frame_numbers_, offset);
        const Frame frame = ReadFrame(tree_.file, offset);
        const int cell = AddCell(frame.cell_offset);
        if (!HasIndex(schema_.frames, number)) {
            schema_.frames.push_back(Decimal(number) + ": Cell= " + Decimal(cell) + ", x= " + Decimal(frame.insert_x) +
                                     ", y= " + Decimal(frame.insert_y) + ", flip= " + Decimal(frame.flip));
        }
        return Item("Frame " + Decimal(number + 1) + " - Cell " + Decimal(cell + 1), frame.cell_offset);
    }

    int AddCell(std::int32_t offset) {
        const int number = NumberOf(cell_numbers_, offset);
        if (HasIndex(schema_.cells, number)) return number;
        ByteReader header(ByteReader(tree_.file).Range(offset, kCellHeaderSize));
        header.Seek(kCompressedAt);
        schema_.cells.push_back(Decimal(number) + ", File= " + CellFileName(number) +
                                ", comp= " + Decimal(header.Int32()));
        // Grows in step with the schema's cells, so a cell's number is its place in both.
        tree_.m_cellOffsets.push_back(offset);
        return number;
    }

    ItemTree& tree_;
    WaxSchema& schema_;
    Numbers sequence_numbers_;
    Numbers frame_numbers_;
    Numbers cell_numbers_;
};

}  // namespace

void OutlineWax(ItemTree& tree) {
    WaxOutliner outliner(tree);
    for (const std::int32_t scene : ReadWaxHeader(tree.file).actions) {
        if (scene == 0) break;
        outliner.AddScene(scene);
    }
}

std::string CellFileName(int cell) {
    return "cell" + ZeroFilled(cell, 4) + ".bmp";
}

}  // namespace df::skarn
