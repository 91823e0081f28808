#pragma once

#include <string>
#include <vector>

#include "common/base/bytes.h"

// What the stand-in game folder holds. Where the editors propose a resource by name, it carries that name.
namespace df::sample {

struct Resource {
    std::string name;
    Bytes data;
};

using Resources = std::vector<Resource>;

Resources Textures();
Resources SpritesAndFrames();
Resources Models();
Resources Sounds();

// An LFD with a palette, a still and an animation.
Bytes CutScene();

// The level SECBASE with its palette, the level list and the message texts.
Resources LevelFiles();

}  // namespace df::sample
