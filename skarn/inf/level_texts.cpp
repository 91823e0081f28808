#include "skarn/inf/level_texts.h"

namespace df::skarn {

std::string GetProjectText(const CDataProject& project, TextMode mode, std::string_view file_name) {
    switch (mode) {
        case TextMode::kInf: return project.GetInfText();
        case TextMode::kGol: return project.GetGolText();
        case TextMode::kLvl: return project.GetLvlText();
        case TextMode::kMsg: return project.GetMsgText();
        default: return project.GetEntryText(file_name);
    }
}

void SetProjectText(CDataProject& project, TextMode mode, std::string_view file_name, std::string_view text) {
    switch (mode) {
        case TextMode::kInf: return project.SetInfText(text);
        case TextMode::kGol: return project.SetGolText(text);
        case TextMode::kLvl: return project.SetLvlText(text);
        case TextMode::kMsg: return project.SetMsgText(text);
        default: return project.SetEntryText(file_name, text);
    }
}

std::string TextFingerprint(const CDataProject& project, TextMode mode, std::string_view file_name) {
    if (mode != TextMode::kInf) return GetProjectText(project, mode, file_name);
    CInfFile inf = project.m_pInf;
    inf.m_strAuthor.clear();
    return WriteInf(inf, {});
}

}  // namespace df::skarn
