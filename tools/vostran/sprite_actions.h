#pragma once

#include <optional>
#include <string_view>

// DOOM numbers a sprite's frames straight through with letters; the game sorts them into actions.
namespace df::vostran {

// The game's numbers for what a creature does. Simple things have only the first two.
enum Action {
    kMove = 0,
    kAttack = 1,
    kDie = 2,
    kDieViolently = 3,
    kLieDead = 4,
    kSecondAttack = 7,
    kFlinch = 12,
    kSpecial = 13,
};

struct ActionFrame {
    int action = kMove;
    int frame = 0;
};

// The letter is not below "A".
ActionFrame FindSpriteAction(std::string_view sprite, char letter);

// The sprite under whose name DOOM keeps this one's explosion.
std::optional<std::string_view> FindPartnerSprite(std::string_view sprite);

}  // namespace df::vostran
