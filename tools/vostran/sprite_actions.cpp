/*
 * Finds the action and the frame within it for a letter of a sprite, by walking a table of letter
 * ranges that is chosen by the sprite's name. A second table names the sprite that holds the
 * explosion of another. Both are plain lookups without state, and a sprite that is not listed
 * counts as moving only.
 */
#include "tools/vostran/sprite_actions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/base/text.h"

namespace df::vostran {
namespace {

// A range of letters that ends with last_letter and begins behind the end of the stretch before
// it.
struct Stretch {
    char last_letter = 0;
    Action action = kMove;
};

// The sprites are separated by spaces. The stretches must rise by last letter; unused ones at the
// end stay 0, which no letter from 'A' on can match.
struct ActionMap {
    std::string_view sprites;
    std::array<Stretch, 5> stretches;
};

constexpr ActionMap kActionMaps[] = {
    {"TROO SSWV", {{{'D', kMove}, {'G', kAttack}, {'H', kFlinch}, {'M', kDie}, {'U', kDieViolently}}}},
    {"BOSS BOS2", {{{'D', kMove}, {'G', kAttack}, {'H', kFlinch}, {'O', kDie}}}},
    {"POSS SPOS", {{{'D', kMove}, {'F', kAttack}, {'G', kFlinch}, {'L', kDie}, {'U', kDieViolently}}}},
    {"SARG", {{{'D', kMove}, {'G', kAttack}, {'H', kFlinch}, {'N', kDie}}}},
    {"PLAY", {{{'D', kMove}, {'F', kAttack}, {'G', kFlinch}, {'N', kDie}, {'W', kDieViolently}}}},
    {"CPOS", {{{'D', kMove}, {'F', kAttack}, {'G', kFlinch}, {'N', kDie}, {'T', kDieViolently}}}},
    {"SKUL", {{{'B', kMove}, {'D', kAttack}, {'E', kFlinch}, {'K', kDie}}}},
    {"HEAD", {{{'A', kMove}, {'D', kSecondAttack}, {'E', kAttack}, {'F', kFlinch}, {'L', kDie}}}},
    {"PAIN", {{{'C', kMove}, {'F', kAttack}, {'G', kFlinch}, {'M', kDie}}}},
    {"CYBR", {{{'D', kMove}, {'F', kAttack}, {'G', kFlinch}, {'P', kDie}}}},
    {"SPID BSPI", {{{'F', kMove}, {'H', kAttack}, {'I', kFlinch}, {'S', kDie}}}},
    {"FATT", {{{'F', kMove}, {'H', kAttack}, {'J', kFlinch}, {'T', kDie}}}},
    {"SKEL", {{{'F', kMove}, {'I', kAttack}, {'K', kSecondAttack}, {'L', kFlinch}, {'Q', kDie}}}},
    {"VILE", {{{'F', kMove}, {'P', kAttack}, {'Q', kFlinch}, {'Z', kDie}, {']', kSecondAttack}}}},
    {"BEXP APBX PLSE BFE1 FBXP", {{{'Z', kAttack}}}},
    {"BAL7 BAL2 BAL1 MANF", {{{'B', kMove}, {'Z', kAttack}}}},
    {"MISL BBRN PUFF", {{{'A', kMove}, {'Z', kAttack}}}},
    {"KEEN", {{{'A', kMove}, {'L', kDie}, {'M', kFlinch}}}},
};

constexpr ActionMap kOtherSprites = {"", {{{'Z', kMove}}}};

// Each partner is also in kActionMaps, where its letters up to 'Z' are kAttack. Its frame A thus
// becomes frame 0 of that action.
constexpr std::pair<std::string_view, std::string_view> kPartners[] = {
    {"BAR1", "BEXP"}, {"APLS", "APBX"}, {"PLSS", "PLSE"}, {"BFS1", "BFE1"}, {"FATB", "FBXP"},
};

const ActionMap& FindSpriteActions(std::string_view sprite) {
    for (const ActionMap& map : kActionMaps) {
        if (std::ranges::count(SplitWords(map.sprites), sprite) > 0) return map;
    }
    return kOtherSprites;
}

}  // namespace

// For TROO, 'F' is past 'D', so the next stretch begins at 'E'; 'F' is within 'G' and gives
// kAttack, frame 1. For VILE, ']' follows 'Z' by three in ASCII and gives kSecondAttack, frame 2.
// A letter behind the last stretch gives kMove, frame 0.
ActionFrame FindSpriteAction(std::string_view sprite, char letter) {
    int first_letter = 'A';
    for (const Stretch& stretch : FindSpriteActions(sprite).stretches) {
        if (letter <= stretch.last_letter) return {stretch.action, letter - first_letter};
        first_letter = stretch.last_letter + 1;
    }
    return {};
}

std::optional<std::string_view> FindPartnerSprite(std::string_view sprite) {
    for (const auto& [name, partner] : kPartners) {
        if (name == sprite) return partner;
    }
    return std::nullopt;
}

}  // namespace df::vostran
