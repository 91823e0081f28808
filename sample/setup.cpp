/*
 * Decides which game folder each of the two editors uses and fills the program directory to match.
 * The choice lives in the editors' ini files and is read again whenever it is needed, so each
 * method sees what an earlier one wrote. ProvideDefaults comes before RefreshFromGame and
 * SampleFor, which depend on the game it may have set, and after UseGame, whose choice it then
 * keeps.
 */
#include "sample/setup.h"

#include <algorithm>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "kelvor/level/gob_file.h"
#include "sample/stand_in_game.h"

namespace df::sample {
namespace {

struct Preset {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The built-in INF editor, sound from the first run, and a map that leaves a property editor room on a small screen.
constexpr Preset kKelvorPresets[] = {
    {"TOOLS", "INF Editor", ""},
    {"TOOLS", "VOC2WAV", "/usr/bin/sox"},
    {"WINDOWS", "KELVOR Mapper  Y", "0"},
    {"WINDOWS", "KELVOR Mapper  W", "960"},
    {"WINDOWS", "KELVOR Mapper  H", "700"},
};

struct PickList {
    std::string index;  // the base name of the two files that list the lists
    std::string caption;
    std::string gob;
    std::string extension;
};

const PickList kPickLists[] = {
    {"TEXTURES", "All textures of the game", "TEXTURES.GOB", "BM"},
    {"DARK", "All 3D objects of the game", "DARK.GOB", "3DO"},
    {"SPRITES", "All sprites of the game", "SPRITES.GOB", "WAX"},
    {"FRAMES", "All frames of the game", "SPRITES.GOB", "FME"},
    {"SOUNDS", "All sounds of the game", "SOUNDS.GOB", "VOC"},
};

Lines LinesIfAny(const Path& file) {
    return FindFile(file) ? ReadLines(file) : Lines();
}

// Rewrites the list of names at each call, but enters it in the two index files only once.
void WritePickList(const PickList& list, const Path& gob, const Path& data_folder) {
    Lines names;
    kelvor::ListNames(kelvor::GobFormat(), gob, names);
    std::erase_if(names, [&](const std::string& name) { return !HasExtension(name, "." + list.extension); });
    std::ranges::sort(names, LessNoCase());
    const std::string list_file = "GAME_" + list.extension + ".LST";
    ReplaceFile(data_folder / list_file, JoinLines(names), Flush::kNo);

    // The two files pair up line by line; a line before the first of each keeps the user's pairs together.
    const Path captions_file = ResolveNoCase(data_folder / (list.index + ".KVL"));
    // The user's files may be spelt in another case, such as textures.kvn; they are to be
    // extended, not doubled.
    const Path files_file = ResolveNoCase(data_folder / (list.index + ".KVN"));
    const Lines files = LinesIfAny(files_file);
    // The list is already entered, so a further run must not add a second pair.
    if (std::ranges::find(files, list_file) != files.end()) return;
    ReplaceFile(captions_file, JoinLines({list.caption}) + JoinLines(LinesIfAny(captions_file)));
    ReplaceFile(files_file, JoinLines({list_file}) + JoinLines(files));
}

}  // namespace

// The members after program_dir_ are built from it, as the parameter has been moved from by then.
// It has to stay declared first.
Setup::Setup(Path program_dir, const Path& config_folder)
    : program_dir_(std::move(program_dir)),
      stand_in_(program_dir_ / "stand-in-game"),
      kelvor_ini_(program_dir_ / "kelvor.ini"),
      skarn_ini_(config_folder / "skarn.ini") {}

void Setup::ProvideDefaults() const {
    if (KelvorGame().empty()) SetKelvorGame(stand_in_);
    // These settings outlive a program directory that is removed, and with it its stand-in.
    const Path skarn_game = SkarnGame();
    if (skarn_game.empty() || (skarn_game.filename() == stand_in_.filename() && !FindFolder(skarn_game)))
        SetSkarnGame(stand_in_);

    IniFile::Update(kelvor_ini_, [](IniFile& ini) {
        for (const auto& [section, key, value] : kKelvorPresets) {
            // A key that is present but empty counts as found, so a value that the user cleared is
            // not filled in again.
            if (!ini.Find(section, key)) ini.WriteString(section, key, value);
        }
    });

    if ((KelvorGame() != stand_in_ && SkarnGame() != stand_in_) || FindFile(stand_in_ / "DARK.EXE")) return;
    // Either the project file or its folder is enough to hold back the sample, since both may
    // carry the user's edits.
    if (!FindFile(program_dir_ / "SAMPLE.KVP") && !FindFolder(program_dir_ / "SAMPLE"))
        WriteSampleProject(program_dir_);
    if (!FindFile(program_dir_ / "sample.gob")) WriteSampleGob(program_dir_ / "sample.gob");
    WriteStandInGame(stand_in_);
}

void Setup::UseGame(const Path& folder) const {
    // Checked before the first setting is written, so a wrong folder leaves both editors as they
    // were.
    if (!FindFile(folder / "DARK.EXE")) throw Error("There is no DARK.EXE in " + folder.string());
    SetKelvorGame(folder);
    SetSkarnGame(folder);
}

void Setup::RefreshFromGame() const {
    const Path data_folder = program_dir_ / "KLVDATA";
    CreateFolder(data_folder);
    for (const PickList& list : kPickLists) {
        // If a GOB cannot be found, the list from an earlier run stays as it is.
        if (const std::optional<Path> gob = FindGameGob(list.gob)) WritePickList(list, *gob, data_folder);
    }
    // Textures show their true colours only with a palette of the game that they come from.
    if (const std::optional<Path> gob = FindGameGob("DARK.GOB")) {
        for (const char* name : {"SECBASE.PAL", "SECBASE.CMP"}) kelvor::ExtractGOBEntry(data_folder, *gob, name);
    }
}

std::optional<Path> Setup::SampleFor(std::string_view program) const {
    if (program == "kelvor" && KelvorGame() == stand_in_) return FindFile(program_dir_ / "SAMPLE.KVP");
    if (program == "skarn" && SkarnGame().filename() == stand_in_.filename())
        return FindFile(program_dir_ / "sample.gob");
    return std::nullopt;
}

Path Setup::KelvorGame() const {
    return PathFromText(IniFile::Load(kelvor_ini_).ReadString("DARK FORCES", "Installed"));
}

Path Setup::SkarnGame() const {
    return PathFromText(IniFile::Load(skarn_ini_).ReadString("Preferences", "Install"));
}

void Setup::SetKelvorGame(const Path& folder) const {
    IniFile::Update(kelvor_ini_, [&](IniFile& ini) { ini.WriteString("DARK FORCES", "Installed", folder.string()); });
}

void Setup::SetSkarnGame(const Path& folder) const {
    // The configuration folder may not exist before the first run.
    CreateFolder(skarn_ini_.parent_path());
    IniFile::Update(skarn_ini_, [&](IniFile& ini) {
        // Both keys get the same folder, though SkarnGame reads back just Install.
        ini.WriteString("Preferences", "DFPath", folder.string());
        ini.WriteString("Preferences", "Install", folder.string());
    });
}

// Looks in the installed game first and then in the DARK folder under the CD path, so a GOB that
// was left on the CD is found too.
std::optional<Path> Setup::FindGameGob(std::string_view name) const {
    if (std::optional<Path> installed = FindFile(KelvorGame() / name)) return installed;
    return FindFile(PathFromText(IniFile::Load(kelvor_ini_).ReadString("DARK FORCES", "CD_Letter")) / "DARK" / name);
}

}  // namespace df::sample
