/*
 * Finds the game's program and its GOB files, and records where the GOBs lie. One table pairs each
 * base name with the settings member that receives its path, so the search and the name test
 * cannot disagree about which GOBs are the game's own.
 */
#include "kelvor/mapper/project/installation.h"

#include <algorithm>

namespace df::kelvor {
namespace {

struct GameGOB {
    std::string_view base_name;
    Path Settings::*found_at;
};

constexpr GameGOB kGameGOBs[] = {
    {"DARK", &Settings::DarkGOB},
    {"SPRITES", &Settings::SpritesGOB},
    {"TEXTURES", &Settings::TexturesGOB},
    {"SOUNDS", &Settings::SoundsGOB},
};

void ReportMissing(Prompter& prompter, std::string_view file, std::string_view remedy) {
    std::string text;
    Append(text, "KELVOR cannot find ", file, '!', kLineEnd, remedy);
    prompter.Warn("KELVOR Mapper - Initializing", text);
}

}  // namespace

bool CheckDFInstallation(Settings& settings, Prompter& prompter) {
    if (!FindFile(settings.DFInstalledDir / "DARK.EXE")) {
        ReportMissing(prompter, "DARK.EXE", "Set Installed Dir in Options.");
        return false;
    }
    for (const GameGOB& gob : kGameGOBs) {
        const std::string name = std::string(gob.base_name) + ".GOB";
        std::optional<Path> file = FindFile(settings.DFInstalledDir / name);
        // The installed folder wins; the CD is tried per file, so one GOB may come from disk and
        // the next from the CD.
        if (!file) file = FindFile(settings.DFCDLetter / "DARK" / name);
        // Stored before the test, so that a missing file clears the path left by an earlier check.
        settings.*gob.found_at = file.value_or(Path());
        if (!file) {
            ReportMissing(prompter, name, "Set Installed Dir / CD-ROM in Options.");
            return false;
        }
    }
    return true;
}

bool IsGameGOBName(std::string_view base_name) {
    return std::ranges::any_of(kGameGOBs, [&](const GameGOB& gob) { return EqualsNoCase(gob.base_name, base_name); });
}

}  // namespace df::kelvor
