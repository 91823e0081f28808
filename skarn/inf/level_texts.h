#pragma once

#include <string>
#include <string_view>

#include "skarn/document/project.h"

namespace df::skarn {

// The texts of a project that can be edited as they are. The last two are entries that go by their own names.
enum class TextMode { kInf, kGol, kLvl, kMsg, kVue, kLst };

// Which VUE or LST is meant, since a project may hold a name more than once.
struct TextEntry {
    std::string name;
    int namesakes_before = 0;
};

TextEntry TextEntryAt(const CDataProject& project, int index);

std::string GetProjectText(const CDataProject& project, TextMode mode, const TextEntry& entry);
void SetProjectText(CDataProject& project, TextMode mode, const TextEntry& entry, std::string_view text);

// The text in a form that only a change of its meaning alters; a save, which lays out the INF anew, does not.
std::string TextFingerprint(const CDataProject& project, TextMode mode, const TextEntry& entry);

}  // namespace df::skarn
