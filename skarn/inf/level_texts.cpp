/*
 * Reads and writes the project texts that can be edited. Four modes go to the project's own
 * getters and setters; the others go to an entry, which is found by its name and the number of
 * namesakes before it rather than by its index. That keeps a TextEntry usable when entries of
 * other names are added or removed.
 */
#include "skarn/inf/level_texts.h"

#include <algorithm>

namespace df::skarn {
namespace {

template <typename Project>
auto* FindEntry(Project& project, const TextEntry& wanted) {
    // Counts up only on a matching name: with namesakes_before 1, the first match compares 0 and
    // is passed over, the second compares 1 and is returned.
    int met = 0;
    for (auto& entry : project.m_pEntries) {
        if (EqualsNoCase(entry.m_szName, wanted.name) && met++ == wanted.namesakes_before) return &entry;
    }
    return decltype(project.m_pEntries.data()){};
}

std::string GetEntryText(const CDataProject& project, const TextEntry& wanted) {
    const CDataGobEntry* entry = FindEntry(project, wanted);
    const std::string_view text = entry != nullptr ? AsText(entry->m_pData) : "";
    // Keeps what comes before the first zero byte, or everything when there is none.
    return std::string(text.substr(0, text.find('\0')));
}

// An entry that was deleted while its text was being edited comes back.
void SetEntryText(CDataProject& project, const TextEntry& wanted, std::string_view text) {
    if (CDataGobEntry* entry = FindEntry(project, wanted)) {
        entry->m_pData = ToBytes(text);
    } else if (!text.empty()) {
        project.m_pEntries.push_back({ToUpper(wanted.name), ToBytes(text)});
    }
}

}  // namespace

// The index must be that of an existing entry. For entries A, B, A, index 2 gives A with one
// namesake before it.
TextEntry TextEntryAt(const CDataProject& project, int index) {
    const auto first = project.m_pEntries.begin();
    const std::string& name = first[index].m_szName;
    return {name, static_cast<int>(std::ranges::count(first, first + index, name, &CDataGobEntry::m_szName))};
}

std::string GetProjectText(const CDataProject& project, TextMode mode, const TextEntry& entry) {
    switch (mode) {
        case TextMode::kInf: return project.GetInfText();
        case TextMode::kGol: return project.GetGolText();
        case TextMode::kLvl: return project.GetLvlText();
        case TextMode::kMsg: return project.GetMsgText();
        default: return GetEntryText(project, entry);
    }
}

void SetProjectText(CDataProject& project, TextMode mode, const TextEntry& entry, std::string_view text) {
    switch (mode) {
        case TextMode::kInf: return project.SetInfText(text);
        case TextMode::kGol: return project.SetGolText(text);
        case TextMode::kLvl: return project.SetLvlText(text);
        case TextMode::kMsg: return project.SetMsgText(text);
        default: return SetEntryText(project, entry, text);
    }
}

std::string TextFingerprint(const CDataProject& project, TextMode mode, const TextEntry& entry) {
    if (mode != TextMode::kInf) return GetProjectText(project, mode, entry);
    // Works on a copy without its author, so a change of author alone leaves the fingerprint
    // equal.
    CInfFile inf = project.m_pInf;
    inf.m_strAuthor.clear();
    return WriteInf(inf, {});
}

}  // namespace df::skarn
