#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/base/text.h"
#include "skarn/document/objects.h"
#include "skarn/preview/resource_kind.h"

// An object as its pane presents it.
namespace df::skarn {

struct ObjectClass {
    std::string_view name;
    std::string_view extension;  // empty for a class without a resource
};

inline constexpr ObjectClass kObjectClasses[] = {{"Spirit", ""},       {"Safe", ""},    {"Sprite", kSpriteExt},
                                                 {"Frame", kFrameExt}, {"3D", k3doExt}, {"Sound", kSoundExt}};

// These give an index into kObjectClasses; the first -1 for an unknown class.
int FindObjectClass(std::string_view name);
int ObjectClassOfFile(std::string_view file);

struct Difficulty {
    std::string_view name;
    int value;
};

inline constexpr Difficulty kDifficulties[] = {
    {"All levels", 0}, {"Easy & Medium", -2}, {"Easy", -1}, {"Medium & Hard", 2}, {"Hard", 3}};

// The index into kDifficulties; -1 for a value that the game does not know.
int FindDifficulty(int value);

using Sequence = std::vector<CDataObjectSeq>;

// In lower case, a line of key, colon, tab and value for each entry.
std::string SequenceText(const Sequence& sequence);

// In upper case. The first word of a line is its key, with or without a colon; blank lines are left out.
// Throws for a line that an O file could not hold.
Sequence ParseSequence(const Lines& lines);

// Replaces the object, and renews what follows from its class, its file and its logic.
void StoreObject(CDataObjectFile& file, int index, CDataObjectItem object);

}  // namespace df::skarn
