#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/formats/wax.h"
#include "tools/vostran/doom_picture.h"
#include "tools/vostran/sprite_actions.h"

namespace df::vostran {

inline constexpr std::size_t kSpriteNameLength = 4;

// After the sprite's name: a frame letter and a rotation from 0 to 8, and perhaps a second pair for the mirror image.
bool IsSpriteLumpName(std::string_view name);

// Gathers the lumps of one sprite, and of its partner, into a WAX.
class TWaxBuilder {
public:
    void AddLump(std::string_view name, const DoomPicture& picture);

    // Completes the actions that the game expects. At least one lump has been added.
    Bytes WriteWax() &&;

private:
    void AddWaxFrame(ActionFrame place, int rotation, int cell, bool flip);
    int NewFrame(int cell, bool flip);
    int NewSequence();
    int NewStill(int cell);
    void CompleteCreature();
    void FillEmptyViews();

    WaxPlan plan_;
    std::array<WaxPlan::Slots, kWaxSlots> views_of_action_;
    std::vector<Frame> insertion_of_cell_;
    int action_count_ = 0;
    int dead_cell_ = 0;
};

}  // namespace df::vostran
