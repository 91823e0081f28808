/*
 * Builds the plan of a WAX from sprite lumps and writes it. Each lump adds one cell, and each pose
 * in its name adds a frame that shows this cell. Frames are put into sequences, and
 * views_of_action_ holds the sequence number for each view of each action. WriteWax then completes
 * the actions, fills the views that are still empty and uses up the builder, so all lumps have to
 * be added before it.
 */
#include "tools/vostran/wax_builder.h"

#include <algorithm>

#include "common/base/numbers.h"

namespace df::vostran {
namespace {

constexpr int kFrameRate = 8;
constexpr int kViewsPerRotation = 4;
constexpr int kAllRotations = 0;
constexpr int kActionsLikeMoving[] = {5, 6, 8, 9, 10, 11};

// The frame letter has no upper limit, since sprites with many frames go on past Z with the
// characters that follow it.
bool BeginsWithPose(std::string_view text) {
    return text.size() >= 2 && text[0] >= 'A' && text[1] >= '0' && text[1] <= '8';
}

// Rotation 1 faces the viewer, so its four views lie on both sides of view 0.
int FirstView(int rotation) {
    // Rotation 2 gets views 2 to 5 and rotation 3 views 6 to 9. For rotation 1 the sum is negative
    // until kWaxSlots is added, and its views wrap around past the last slot to 0 and 1.
    return (kViewsPerRotation * rotation - 6 + kWaxSlots) % kWaxSlots;
}

// The one view that is looked up to tell whether a rotation has its sequence yet. It has to be
// among the views that EnterSequence fills for that rotation.
int KeyView(int rotation) {
    if (rotation == kAllRotations) return 15;
    return rotation == 1 ? 1 : FirstView(rotation) + 1;
}

void EnterSequence(WaxPlan::Slots& views, int rotation, int sequence) {
    const int count = rotation == kAllRotations ? kWaxSlots : kViewsPerRotation;
    for (int i = 0; i < count; ++i) views[(FirstView(rotation) + i) % kWaxSlots] = sequence;
}

}  // namespace

bool IsSpriteLumpName(std::string_view name) {
    return name.size() > kSpriteNameLength && BeginsWithPose(name.substr(kSpriteNameLength));
}

void TWaxBuilder::AddLump(std::string_view name, const DoomPicture& picture) {
    // The cell's number is taken before the push. Both lists grow together, so the same number
    // finds its insertion point.
    const int cell = CountOf(plan_.cells);
    plan_.cells.push_back(EncodeCell(picture));
    insertion_of_cell_.push_back(InsertionPoint(picture));

    const std::string_view sprite = name.substr(0, kSpriteNameLength);
    bool flip = false;
    // A name that ends in A2A8 shows its cell as it is for rotation 2 and mirrored for rotation 8.
    for (std::string_view pose = name.substr(kSpriteNameLength); BeginsWithPose(pose); pose.remove_prefix(2)) {
        AddWaxFrame(FindSpriteAction(sprite, pose[0]), pose[1] - '0', cell, flip);
        flip = true;
    }
}

Bytes TWaxBuilder::WriteWax() && {
    // This has to come before FillEmptyViews: it recognises an absent action by its views being
    // all empty, and the views it copies may have gaps that still need filling.
    if (action_count_ > kDie) CompleteCreature();
    FillEmptyViews();
    for (int action = 0; action < action_count_; ++action) {
        plan_.actions.push_back({.frame_rate = kFrameRate, .sequences = views_of_action_[action]});
    }
    return df::WriteWax(plan_);
}

void TWaxBuilder::AddWaxFrame(ActionFrame place, int rotation, int cell, bool flip) {
    action_count_ = std::max(action_count_, place.action + 1);
    WaxPlan::Slots& views = views_of_action_[place.action];
    if (!views[KeyView(rotation)]) EnterSequence(views, rotation, NewSequence());
    plan_.sequences[*views[KeyView(rotation)]][place.frame] = NewFrame(cell, flip);
    // The last lump added for the death decides which cell the corpse shows, so the order of the
    // AddLump calls matters.
    if (place.action == kDie) dead_cell_ = cell;
}

int TWaxBuilder::NewFrame(int cell, bool flip) {
    const Frame& insertion = insertion_of_cell_[cell];
    plan_.frames.push_back(
        {.insert_x = insertion.insert_x, .insert_y = insertion.insert_y, .flip = flip, .cell = cell});
    return CountOf(plan_.frames) - 1;
}

int TWaxBuilder::NewSequence() {
    plan_.sequences.emplace_back();
    return CountOf(plan_.sequences) - 1;
}

// A sequence of one frame.
int TWaxBuilder::NewStill(int cell) {
    const int sequence = NewSequence();
    plan_.sequences[sequence][0] = NewFrame(cell, false);
    return sequence;
}

void TWaxBuilder::CompleteCreature() {
    auto& views = views_of_action_;
    if (action_count_ == kSpecial) views[action_count_++] = views[kMove];
    // The copies hold the same sequence numbers, so no frames or sequences are duplicated.
    for (const int action : kActionsLikeMoving) views[action] = views[kMove];
    if (views[kDieViolently] == WaxPlan::Slots{}) views[kDieViolently] = views[kDie];
    if (views[kSecondAttack] == WaxPlan::Slots{}) views[kSecondAttack] = views[kAttack];
    views[kLieDead].fill(NewStill(dead_cell_));
}

// The placeholder counts as a cell of its own but shows the first one.
void TWaxBuilder::FillEmptyViews() {
    std::optional<int> placeholder;
    for (WaxPlan::Slots& views : std::span(views_of_action_).first(action_count_)) {
        for (std::optional<int>& view : views) {
            if (view) continue;
            // The placeholder is made at the first gap and shared by all the others. It needs cell
            // 0, hence at least one lump.
            if (!placeholder) placeholder = NewStill(0);
            view = placeholder;
        }
    }
    plan_.unwritten_cells = placeholder ? 1 : 0;
}

}  // namespace df::vostran
