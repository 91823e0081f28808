/*
 * Tables pair each section and key of the settings file with a member of Settings, so that reading
 * and writing walk the same rows. Reading starts from a Settings at its defaults and lays over it
 * what the file holds. Writing goes through IniFile::Update, which edits the stored content, so
 * keys that the tables don't know are kept. The options have one writer and the histories with the
 * contrast another, so that saving either group leaves the other as it is on disk.
 */
#include "kelvor/workspace/settings_file.h"

#include <algorithm>
#include <variant>

#include "common/base/ini_file.h"

namespace df::kelvor {
namespace {

constexpr std::string_view kColourSection = "MAP-COLORS";
constexpr int kLongestHistory = 20;

struct Key {
    std::string_view section;
    std::string_view name;
    // The type of the member pointer selects the ReadValue and TextOf overloads, so a row needs no
    // separate type tag. Colours go in as int members.
    std::variant<Path Settings::*, bool Settings::*, int Settings::*> member;
};

// A row added here is both read and written without further code. Rows of the colour section must
// point to Colour members, because RereadColours takes them out of the variant as such.
constexpr Key kOptions[] = {
    {"DARK FORCES", "Installed", &Settings::DFInstalledDir},
    {"DARK FORCES", "CD_Letter", &Settings::DFCDLetter},
    {"TOOLS", "INF Editor", &Settings::INFEditorPath},
    {"TOOLS", "VOC2WAV", &Settings::VOC2WAVPath},
    {"TESTING", "Launch DF", &Settings::LaunchDF},
    {"BACKUP", "Method", &Settings::BackupMethod},
    {"CONFIRM", "MultiDelete", &Settings::ConfirmMultiDelete},
    {"CONFIRM", "MultiUpdate", &Settings::ConfirmMultiUpdate},
    {"CONFIRM", "MultiInsert", &Settings::ConfirmMultiInsert},
    {"CONFIRM", "SectorDelete", &Settings::ConfirmSectorDelete},
    {"CONFIRM", "WallDelete", &Settings::ConfirmWallDelete},
    {"CONFIRM", "VertexDelete", &Settings::ConfirmVertexDelete},
    {"CONFIRM", "ObjectDelete", &Settings::ConfirmObjectDelete},
    {"CONFIRM", "WallSplit", &Settings::ConfirmWallSplit},
    {"CONFIRM", "WallExtrude", &Settings::ConfirmWallExtrude},
    {kColourSection, "back", &Settings::ColBack},
    {kColourSection, "wall_n", &Settings::ColWallN},
    {kColourSection, "wall_a", &Settings::ColWallA},
    {kColourSection, "shadow", &Settings::ColShadow},
    {kColourSection, "grid", &Settings::ColGrid},
    {kColourSection, "select", &Settings::ColSelect},
    {kColourSection, "multis", &Settings::ColMultis},
    {kColourSection, "elev", &Settings::ColElev},
    {kColourSection, "trig", &Settings::ColTrig},
    {kColourSection, "goal", &Settings::ColGoal},
    {kColourSection, "secr", &Settings::ColSecr},
    {kColourSection, "dm_low", &Settings::ColDmLow},
    {kColourSection, "dm_high", &Settings::ColDmHigh},
    {kColourSection, "dm_gas", &Settings::ColDmGas},
    {kColourSection, "2a_water", &Settings::Col2aWater},
    {kColourSection, "2a_catwlk", &Settings::Col2aCatwlk},
    {kColourSection, "sp_sky", &Settings::ColSpSky},
    {kColourSection, "sp_pit", &Settings::ColSpPit},
    {"FINE TUNING", "FastScroll", &Settings::FastScroll},
    {"FINE TUNING", "FastDrag", &Settings::FastDrag},
    {"FINE TUNING", "UsePlusVX", &Settings::UsePlusVX},
    {"FINE TUNING", "UsePlusOBShad", &Settings::UsePlusOBShad},
    {"FINE TUNING", "SpecialsVX", &Settings::SpecialsVX},
    {"FINE TUNING", "SpecialsOB", &Settings::SpecialsOB},
    {"FINE TUNING", "vx_scale", &Settings::VxScale},
    {"FINE TUNING", "vx_dim_max", &Settings::VxDimMax},
    {"FINE TUNING", "bigvx_scale", &Settings::BigVxScale},
    {"FINE TUNING", "bigvx_dim_max", &Settings::BigVxDimMax},
    {"FINE TUNING", "ob_scale", &Settings::ObScale},
    {"FINE TUNING", "ob_dim_max", &Settings::ObDimMax},
    {"FINE TUNING", "bigob_scale", &Settings::BigObScale},
    {"FINE TUNING", "bigob_dim_max", &Settings::BigObDimMax},
};

// Kept out of kOptions because it is saved with the session keys; as a row there, WriteOptions
// would write it too.
constexpr Key kContrast = {"CONTRAST", "VGA_MULTIPLIER", &Settings::VGAMultiplier};

struct History {
    std::string_view section;
    std::vector<Path> Settings::*files;
};

constexpr History kHistories[] = {
    {"GOB HISTORY", &Settings::GOBHistory},
    {"LFD HISTORY", &Settings::LFDHistory},
    {"PAL HISTORY", &Settings::PALHistory},
    {"PLT HISTORY", &Settings::PLTHistory},
};

// Each leaves the value as it is when the file has none.
void ReadValue(const IniFile& ini, const Key& key, Path& value) {
    // A key that is present but empty counts as a value: "INF Editor=" gives an empty path, not
    // the default.
    if (const auto text = ini.Find(key.section, key.name)) value = PathFromText(*text);
}
void ReadValue(const IniFile& ini, const Key& key, bool& value) {
    // The value already in the member is passed as the fallback, so the defaults are written down
    // in Settings alone.
    value = ini.ReadBool(key.section, key.name, value);
}
void ReadValue(const IniFile& ini, const Key& key, int& value) {
    value = ini.ReadInteger(key.section, key.name, value);
}

void Read(const IniFile& ini, const Key& key, Settings& settings) {
    // The generic lambda is compiled once for each pointer type in the variant, and overload
    // resolution then picks the matching ReadValue.
    std::visit([&](auto member) { ReadValue(ini, key, settings.*member); }, key.member);
}

std::string TextOf(const Path& value) {
    return value.string();
}
// Serves bools as well: they promote to int and are written as 1 or 0.
std::string TextOf(int value) {
    return Decimal(value);
}

void Write(IniFile& ini, const Key& key, const Settings& settings) {
    std::visit([&](auto member) { ini.WriteString(key.section, key.name, TextOf(settings.*member)); }, key.member);
}

std::vector<Path> ReadHistory(const IniFile& ini, std::string_view section) {
    // Count comes from the file, so the number of keys in the section limits it and a huge value
    // can't keep the loop running. Count is itself one of those keys: with Count=2000000000 and
    // entries 1 and 2, the limit is 3, and the lookup of 3 finds nothing. A zero, negative or
    // absent Count gives an empty list.
    const int count = std::min(ini.ReadInteger(section, "Count", 0), CountOf(ini.Keys(section)));
    std::vector<Path> files;
    for (int number = 1; number <= count; ++number) {
        // A missing number is skipped, and the entries after it move up in the list.
        if (const auto text = ini.Find(section, Decimal(number))) files.push_back(PathFromText(*text));
    }
    return files;
}

void WriteHistory(IniFile& ini, std::string_view section, const std::vector<Path>& files) {
    // Only the first twenty entries are stored; the list in memory keeps its length.
    const int count = std::min(CountOf(files), kLongestHistory);
    // Without the erasure, entries of a longer list stored earlier would stay behind the new ones,
    // such as 21 to 25 after a list of 25 is cut to 20.
    ini.EraseSection(section);
    ini.WriteInteger(section, "Count", count);
    for (int i = 0; i < count; ++i) ini.WriteString(section, Decimal(i + 1), files[i].string());
}

}  // namespace

Settings ReadSettings(const Path& program_dir) {
    // ProgramDir has to be set before the load, since the path of the settings file is derived
    // from it.
    Settings settings{.ProgramDir = program_dir};
    const IniFile ini = IniFile::Load(SettingsIni(settings));
    for (const Key& key : kOptions) Read(ini, key, settings);
    for (const History& history : kHistories) settings.*history.files = ReadHistory(ini, history.section);
    Read(ini, kContrast, settings);
    return settings;
}

void RereadColours(Settings& settings) {
    // The whole file is read into a second Settings and only the colours are copied over, so other
    // changes not yet saved stay in place. A colour that the file lacks returns to its default,
    // not to its present value.
    const Settings stored = ReadSettings(settings.ProgramDir);
    for (const Key& key : kOptions) {
        if (key.section != kColourSection) continue;
        // std::get throws if the row holds another kind of member, which is why the section is
        // tested first.
        const auto colour = std::get<Colour Settings::*>(key.member);
        settings.*colour = stored.*colour;
    }
}

void WriteProgramKeys(const Settings& settings) {
    IniFile::Update(SettingsIni(settings), [](IniFile& ini) {
        ini.WriteString("KELVOR", "Prog Name", "ELVOR for WINDOWS ");
        ini.WriteString("KELVOR", "Prog Vers", kProgramVersion);
        ini.WriteString("KELVOR", "Copyright", kProgramCopyright);
        ini.WriteString("KELVOR", "Email Adr", kProgramContact);
        ini.WriteString("DARK FORCES", "Copyright", kGameCopyright);
    });
}

void WriteOptions(const Settings& settings) {
    IniFile::Update(SettingsIni(settings), [&](IniFile& ini) {
        for (const Key& key : kOptions) Write(ini, key, settings);
    });
}

void WriteSessionKeys(const Settings& settings) {
    IniFile::Update(SettingsIni(settings), [&](IniFile& ini) {
        // An empty history is written too, as a section with Count=0, so clearing a list in memory
        // also clears it on disk.
        for (const History& history : kHistories) WriteHistory(ini, history.section, settings.*history.files);
        Write(ini, kContrast, settings);
    });
}

}  // namespace df::kelvor
