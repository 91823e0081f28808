/*
 * Finds resources and lists their names by kind, in the level's project and in the game's files. A
 * table has one row for each kind, with the member pointers that reach its level entries and its
 * part of the game catalog, so the lookups share one code path. The catalog loads a kind on
 * request, which has to come before its list is searched or read.
 */
#include "skarn/preview/resource_kind.h"

#include <algorithm>

namespace df::skarn {
namespace {

struct Sources {
    std::string_view extension;
    std::vector<const CDataGobEntry*> (CDataProject::*level_entries)() const;
    bool (CGameCatalog::*load)();
    const GobEntry* (CGameCatalog::*find)(std::string_view) const;
    CatalogList CGameCatalog::*list;
};

using Game = CGameCatalog;

// Sprites and frames share their sources, which is why listings filter by extension. The order
// matters to KindOfName: a name such as "a.bm.wax" counts as ".wax", the earlier row.
constexpr Sources kSources[] = {
    {kSpriteExt, &CDataProject::FmeWaxEntries, &Game::LoadSprites, &Game::FindSprite, &Game::m_pSprites},
    {kTextureExt, &CDataProject::BmEntries, &Game::LoadTextures, &Game::FindTexture, &Game::m_pTextures},
    {kFrameExt, &CDataProject::FmeWaxEntries, &Game::LoadSprites, &Game::FindSprite, &Game::m_pSprites},
    {k3doExt, &CDataProject::ThreeDoEntries, &Game::Load3dos, &Game::Find3do, &Game::m_p3dos},
    {kSoundExt, &CDataProject::VocEntries, &Game::LoadSounds, &Game::FindSound, &Game::m_pSounds},
};

// The comparison is exact, so ".BM" finds no row and the callers treat it as an unknown kind.
const Sources* SourcesOf(std::string_view extension) {
    const Sources* found = std::ranges::find(kSources, extension, &Sources::extension);
    return found == std::end(kSources) ? nullptr : found;
}

void AddIfOfKind(Lines& names, std::string_view name, std::string_view extension) {
    if (ContainsNoCase(name, extension)) names.push_back(ToLower(name));
}

}  // namespace

std::string_view KindOfName(std::string_view name) {
    for (const Sources& sources : kSources) {
        if (ContainsNoCase(name, sources.extension)) return sources.extension;
    }
    return {};
}

std::optional<Bytes> FindResource(const CDataProject& project, CGameCatalog& catalog, std::string_view extension,
                                  std::string_view name) {
    const Sources* sources = SourcesOf(extension);
    if (sources == nullptr) return std::nullopt;

    // A match here returns before the catalog is touched, so a level entry hides the game's entry
    // of the same name. The extension picks the lists to search but is not compared with the name.
    for (const CDataGobEntry* entry : (project.*sources->level_entries)()) {
        if (EqualsNoCase(entry->m_szName, name)) return entry->m_pData;
    }
    (catalog.*sources->load)();
    if (const GobEntry* entry = (catalog.*sources->find)(name)) return (catalog.*sources->list).Read(*entry);
    return std::nullopt;
}

Lines GameResourceNames(CGameCatalog& catalog, std::string_view extension) {
    Lines names;
    // An unknown kind and a failed load both give an empty list.
    if (const Sources* sources = SourcesOf(extension); sources != nullptr && (catalog.*sources->load)()) {
        for (const GobEntry& entry : (catalog.*sources->list).entries) AddIfOfKind(names, entry.name, extension);
    }
    return names;
}

Lines LevelResourceNames(const CDataProject& project, std::string_view extension) {
    Lines names;
    if (const Sources* sources = SourcesOf(extension)) {
        for (const CDataGobEntry* entry : (project.*sources->level_entries)()) {
            AddIfOfKind(names, entry->m_szName, extension);
        }
    }
    return names;
}

}  // namespace df::skarn
