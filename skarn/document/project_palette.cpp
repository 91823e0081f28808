/*
 * Finds the 768 bytes of colours for a level, looking among the project's own entries before it
 * opens a GOB of the game. A palette that the game holds under the level's own name is written
 * into the project, so the next lookup ends at that entry. Whatever GetPalette or GetPaletteByName
 * finds is cut to size or replaced by greys before it is returned.
 */
#include "common/base/files.h"
#include "common/formats/gob.h"
#include "skarn/document/project.h"

namespace df::skarn {
namespace {

constexpr std::size_t kPaletteSize = 768;
constexpr std::string_view kGameGob = "dark.gob";

// A game that is missing or damaged has nothing to give.
Bytes ReadGameEntry(const Path& cd_folder, std::string_view gob_name, std::string_view name) {
    // Joined with an empty folder, the file name would become a relative path and be looked up in
    // the current directory.
    const std::optional<Path> path = cd_folder.empty() ? std::nullopt : FindFile(cd_folder / gob_name);
    if (!path) return {};
    try {
        const MappedFile gob(*path);
        for (const GobEntry& entry : ReadGobDirectory(ByteReader(gob.View()))) {
            // Copied, because the mapping ends with this function.
            if (EqualsNoCase(entry.name, name)) return ToBytes(GobEntryData(gob.View(), entry));
        }
    } catch (const Error&) {
        return {};
    }
    return {};
}

// The game's colours have six bits.
Bytes UsableOrGreys(ByteView palette) {
    if (palette.size() >= kPaletteSize) return ToBytes(palette.first(kPaletteSize));
    Bytes greys(kPaletteSize);
    // Three bytes make a colour, so byte 767 belongs to colour 255 and gets 255 / 4 = 63, the most
    // that six bits hold.
    for (std::size_t i = 0; i < kPaletteSize; ++i) greys[i] = static_cast<std::uint8_t>(i / 3 / 4);
    return greys;
}

}  // namespace

Bytes CDataProject::ImportGameLevelFile(const Path& cd_folder, std::string_view gob_name, std::string_view extension) {
    const std::string name = m_pLevel.m_strLevelName + std::string(extension);
    Bytes data = ReadGameEntry(cd_folder, gob_name, name);
    // Where the project already has the entry, it stays as it is, and the caller still gets the
    // game's bytes.
    if (!data.empty() && FindEntry(name) == nullptr) WriteEntryBytes(name, data);
    return data;
}

Bytes CDataProject::GetPalette(const Path& cd_folder) {
    for (const std::string& name : {LevelEntryName(".PAL"), m_pLevel.m_strLevelName + ".PAL"}) {
        // An entry that is too short also ends the search: it gives greys, not the game's palette.
        if (const CDataGobEntry* entry = FindEntry(name)) return UsableOrGreys(entry->m_pData);
    }
    Bytes palette = ImportGameLevelFile(cd_folder, kGameGob, ".PAL");
    // A level with a name of its own is unknown to the game, but still names a palette.
    if (palette.empty()) palette = ToBytes(ReadEntryBytes(m_pLevel.m_strPalette));
    if (palette.empty()) palette = ReadGameEntry(cd_folder, kGameGob, m_pLevel.m_strPalette);
    return UsableOrGreys(palette);
}

Bytes CDataProject::GetPaletteByName(std::string_view name, const Path& cd_folder) {
    if (const CDataGobEntry* entry = FindEntry(name)) return UsableOrGreys(entry->m_pData);
    // Tried before GetPalette, which would stop at the project's own entry and never reach the
    // game's.
    const Bytes palette = ImportGameLevelFile(cd_folder, kGameGob, ".PAL");
    return palette.empty() ? GetPalette(cd_folder) : UsableOrGreys(palette);
}

Lines CDataProject::PaletteChoices() const {
    Lines choices;
    for (const CDataGobEntry& entry : m_pEntries) {
        if (ContainsNoCase(entry.m_szName, ".pal")) choices.push_back(ToLower(entry.m_szName));
    }
    choices.emplace_back("dark.pal");
    return choices;
}

}  // namespace df::skarn
