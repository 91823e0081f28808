#pragma once

#include <string_view>
#include <vector>

#include "common/base/bytes.h"
#include "common/base/paths.h"

namespace df::fuzz {

// A reader of outside data, together with what the programs go on to do with the result.
// It may refuse an input by an Error; anything else that goes wrong is a finding.
struct Target {
    std::string_view name;
    void (*read)(ByteView input);
    std::vector<Bytes> (*seeds)();  // sound inputs to start from
    int patience_ms = 5;            // for one input, several times what a seed takes
};

std::vector<Target> LevelTargets();
std::vector<Target> ResourceTargets();
std::vector<Target> WadTargets();

// The stand-in game's files with that extension.
std::vector<Bytes> SampleFiles(std::string_view extension);

// For the readers that take a path: the input as a file of that name in a private folder.
Path AsFile(ByteView input, const Path& name);

}  // namespace df::fuzz
