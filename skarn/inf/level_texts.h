#pragma once

#include <string>
#include <string_view>

#include "skarn/document/project.h"

namespace df::skarn {

// The texts of a project that can be edited as they are. The last two are entries that go by their own names.
enum class TextMode { kInf, kGol, kLvl, kMsg, kVue, kLst };

std::string GetProjectText(const CDataProject& project, TextMode mode, std::string_view file_name);
void SetProjectText(CDataProject& project, TextMode mode, std::string_view file_name, std::string_view text);

// The text in a form that only a change of its meaning alters; a save, which lays out the INF anew, does not.
std::string TextFingerprint(const CDataProject& project, TextMode mode, std::string_view file_name);

}  // namespace df::skarn
