#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/bytes.h"
#include "common/base/paths.h"
#include "common/base/text.h"
#include "skarn/document/inf_file.h"
#include "skarn/document/level.h"
#include "skarn/document/objects.h"

namespace df::skarn {

// The generated-by text of a saved document, and that of a GOB that is made for the game.
inline constexpr std::string_view kVersionText = "Skarn Version 2.34";
inline constexpr std::string_view kGameGobText = "1.00";

// The entries that the game finds by the name of their level.
inline constexpr std::string_view kLevelExtensions[] = {".LEV", ".O", ".INF", ".GOL", ".PAL", ".CMP"};

struct CDataGobEntry {
    std::string m_szName;  // in upper case
    Bytes m_pData;

    bool operator==(const CDataGobEntry&) const = default;
};

// Asked when a GOB holds several levels; answers with the index of the one to edit.
using LevelChooser = std::function<int(const Lines& level_names)>;

// A GOB held whole in memory, with the models of one of its levels. The entries of that level's LEV, O and INF are
// made anew from the models for each write; all others are kept byte for byte. Names match in any case.
struct CDataProject {
    std::string m_nMagic = "GOB\n";
    std::vector<CDataGobEntry> m_pEntries;
    CDataLevel m_pLevel;
    CDataObjectFile m_pObjects;
    CInfFile m_pInf;
    Lines m_levelNames;  // of the LEV entries, without the extension
    int m_nLevel = 0;    // the one that the models hold

    // Throws DamagedData. Without a chooser the first level is taken.
    static CDataProject ReadGob(ByteView image, const LevelChooser& choose_level = {});
    // Drops the backup entries and brings the entries of the models up to date.
    void RegenerateEntries(std::string_view generated_by);
    // Regenerates first.
    Bytes WriteGob(std::string_view generated_by);

    // The name of the chosen level's entry with that extension, as "SECBASE.GOL".
    std::string LevelEntryName(std::string_view extension) const;
    // Renames the level and its own entries, or throws and changes nothing.
    void RenameLevel(std::string_view name);
    // The entries alone; the level's reference to its palette follows.
    void RenameLevelEntries(std::string_view name);

    // The pointers hold until an entry is added or removed.
    CDataGobEntry* FindEntry(std::string_view name);
    const CDataGobEntry* FindEntry(std::string_view name) const;
    std::vector<const CDataGobEntry*> BmEntries() const;
    std::vector<const CDataGobEntry*> FmeWaxEntries() const;
    std::vector<const CDataGobEntry*> ThreeDoEntries() const;
    std::vector<const CDataGobEntry*> VocEntries() const;

    // Empty when there is no such entry.
    ByteView ReadEntryBytes(std::string_view name) const;
    // Replaces the entry's bytes, or appends the entry. Throws when the name does not fit a GOB.
    void WriteEntryBytes(std::string_view name, Bytes data);

    // A text ends at its first zero byte. Setting one that is not empty creates its entry if need be.
    std::string GetEntryText(std::string_view name) const;
    void SetEntryText(std::string_view name, std::string_view text);
    std::string GetGolText() const;
    void SetGolText(std::string_view text);
    std::string GetLvlText() const;
    void SetLvlText(std::string_view text);
    std::string GetMsgText() const;
    void SetMsgText(std::string_view text);
    // The entry's own text, with its comments, as long as that says the same as the model; else the model's.
    std::string GetInfText() const;
    // Also replaces the model.
    void SetInfText(std::string_view text);

    // The entry named after the level's LEVELNAME in a GOB of the game's CD folder; empty when there is none.
    // It joins the project unless an entry of its name is there already.
    Bytes ImportGameLevelFile(const Path& cd_folder, std::string_view gob_name, std::string_view extension);
    // Always 768 bytes: the project's palette, else the game's, which is imported, else greys.
    Bytes GetPalette(const Path& cd_folder);
    Bytes GetPaletteByName(std::string_view name, const Path& cd_folder);
    // The project's palettes in lower case, then "dark.pal", which stands for the game's.
    Lines PaletteChoices() const;
};

}  // namespace df::skarn
