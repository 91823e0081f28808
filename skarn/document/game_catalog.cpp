/*
 * Reads the directories of the game's GOB files on demand, filters them, and looks up entries and
 * their bytes. Each public loader hands its list, folder, file name and filter to one shared
 * function, which turns a failure into false and an empty list. The lookups work on whatever was
 * loaded last, so a loader has to run before them.
 */
#include "skarn/document/game_catalog.h"

#include <algorithm>

#include "common/base/files.h"
#include "skarn/document/app_state.h"

namespace df::skarn {
namespace {

constexpr int kBmWidthAt = 4;

using Entries = std::vector<GobEntry>;

void KeepAll(Entries&) {}

void KeepNamed(Entries& entries, std::string_view extension) {
    // Done before the test, as the extensions are passed in capitals.
    for (GobEntry& entry : entries) entry.name = ToUpper(entry.name);
    std::erase_if(entries, [&](const GobEntry& entry) { return !Contains(entry.name, extension); });
}

void Keep3dos(Entries& entries) {
    KeepNamed(entries, ".3DO");
}

void KeepSounds(Entries& entries) {
    KeepNamed(entries, ".VOC");
    std::erase_if(entries, [](const GobEntry& entry) { return entry.size == 0; });
}

bool Load(CatalogList& list, const Path& folder, std::string_view file_name, void (*keep)(Entries&)) {
    const Path gob = folder / file_name;
    // An empty list does not count as loaded, so a file that was missing is tried again at the
    // next call.
    if (list.gob == gob && !list.entries.empty()) return true;

    // Dropped before anything can fail, so that entries of the former folder do not outlive a
    // change of the setting.
    list = {.gob = gob};
    if (folder.empty()) return false;
    try {
        list.entries = ReadGobDirectory(ByteReader(MappedFile(ResolveNoCase(gob)).View()));
    } catch (const Error&) {
        return false;
    }
    keep(list.entries);
    return true;
}

}  // namespace

const GobEntry* CatalogList::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(entries, [&](const GobEntry& e) { return EqualsNoCase(e.name, name); });
    return found == entries.end() ? nullptr : &*found;
}

Bytes CatalogList::Read(const GobEntry& entry) const {
    // The mapping is a temporary that ends with this statement, so the bytes have to be copied out
    // of it.
    return ToBytes(GobEntryData(MappedFile(ResolveNoCase(gob)).View(), entry));
}

bool CGameCatalog::LoadTextures() {
    return Load(m_pTextures, settings_.m_strDFPath, "textures.gob", KeepAll);
}

bool CGameCatalog::LoadSprites() {
    return Load(m_pSprites, settings_.m_strDFPath, "sprites.gob", KeepAll);
}

bool CGameCatalog::Load3dos() {
    return Load(m_p3dos, settings_.m_strDFPath, "dark.gob", Keep3dos);
}

bool CGameCatalog::LoadSounds() {
    return Load(m_pSounds, settings_.m_strInstall, "sounds.gob", KeepSounds);
}

int CGameCatalog::GetTextureWidth(std::string_view name) {
    if (!LoadTextures()) return -1;
    const GobEntry* entry = FindTexture(name);
    if (entry == nullptr) {
        const Entries& all = m_pTextures.entries;
        // The first hit in directory order wins, so "WALL" may find "BWALL.BM".
        const auto found = std::ranges::find_if(all, [&](const GobEntry& e) { return ContainsNoCase(e.name, name); });
        if (found == all.end()) return -1;
        entry = &*found;
    }
    try {
        const Bytes texture = m_pTextures.Read(*entry);
        ByteReader header(texture);
        header.Seek(kBmWidthAt);
        return header.UInt16();
    } catch (const Error&) {
        return -1;
    }
}

}  // namespace df::skarn
