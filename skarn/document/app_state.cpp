/*
 * Moves settings between a Settings object and the profile by way of tables that pair a key with a
 * member, so one table line serves both reading and writing. The recent files have a section of
 * their own, kept latest first and rebuilt on each write.
 */
#include "skarn/document/app_state.h"

#include "common/base/numbers.h"

namespace df::skarn {
namespace {

constexpr std::string_view kPreferences = "Preferences";
constexpr std::string_view kRecentFileList = "Recent File List";
constexpr int kRecentFiles = 4;

template <typename Value>
struct Setting {
    std::string_view key;
    Value Settings::*field;
};

constexpr Setting<bool> kSwitches[] = {
    {"INFEditor", &Settings::m_bInfEditor},
    {"MoveObjects", &Settings::m_bMoveObjects},
    {"MoveVertex", &Settings::m_bMoveVertex},
    {"Properties", &Settings::m_bProperties},
};

constexpr Setting<Path> kFolders[] = {{"DFPath", &Settings::m_strDFPath}, {"Install", &Settings::m_strInstall}};

constexpr Setting<int> kPositions[] = {
    {"TextureLeft", &Settings::m_nTextureLeft},
    {"TextureTop", &Settings::m_nTextureTop},
    {"INFEditorLeft", &Settings::m_nInfEditorLeft},
    {"INFEditorTop", &Settings::m_nInfEditorTop},
    {"TextEditorLeft", &Settings::m_nTextEditorLeft},
    {"TextEditorTop", &Settings::m_nTextEditorTop},
    {"Left", &Settings::m_nLeft},
    {"Top", &Settings::m_nTop},
    {"Right", &Settings::m_nRight},
    {"Bottom", &Settings::m_nBottom},
};

// Keys count from 1, so index 0 is File1.
std::string RecentFileKey(int index) {
    return "File" + Decimal(index + 1);
}

}  // namespace

void Settings::AddRecentFile(const Path& path) {
    Path latest = path;  // it may be one of the list
    // Removed first, so a file opened again moves to the front instead of appearing twice: a, b,
    // c, d with c becomes c, a, b, d, while a new e gives e, a, b, c.
    std::erase(recent_files, latest);
    recent_files.insert(recent_files.begin(), std::move(latest));
    if (CountOf(recent_files) > kRecentFiles) recent_files.pop_back();
}

void ReadSettings(const IniFile& profile, Settings& settings) {
    // The present value serves as the default, so a missing key leaves the member as it is; the
    // folders below pass no such default.
    for (const auto& [key, field] : kSwitches) settings.*field = profile.ReadBool(kPreferences, key, settings.*field);
    for (const auto& [key, field] : kFolders) settings.*field = PathFromText(profile.ReadString(kPreferences, key));
    for (const auto& [key, field] : kPositions) {
        settings.*field = profile.ReadInteger(kPreferences, key, settings.*field);
    }
    settings.recent_files.clear();
    for (int i = 0; i < kRecentFiles; ++i) {
        const std::string path = profile.ReadString(kRecentFileList, RecentFileKey(i));
        // Gaps are closed up: with just File1 and File3 present the list gets two entries.
        if (!path.empty()) settings.recent_files.push_back(PathFromText(path));
    }
}

void WriteSettings(const Settings& settings, IniFile& profile) {
    for (const auto& [key, field] : kSwitches) profile.WriteBool(kPreferences, key, settings.*field);
    for (const auto& [key, field] : kFolders) profile.WriteString(kPreferences, key, (settings.*field).string());
    for (const auto& [key, field] : kPositions) profile.WriteInteger(kPreferences, key, settings.*field);
    // Without this, a list that has become shorter would leave old entries behind it.
    profile.EraseSection(kRecentFileList);
    for (int i = 0; const Path& path : settings.recent_files) {
        profile.WriteString(kRecentFileList, RecentFileKey(i++), path.string());
    }
}

}  // namespace df::skarn
