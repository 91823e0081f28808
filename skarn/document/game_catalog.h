#pragma once

#include <string_view>
#include <vector>

#include "common/base/bytes.h"
#include "common/base/paths.h"
#include "common/formats/gob.h"

namespace df::skarn {

struct Settings;

// Some of the directory of one of the game's GOB files.
struct CatalogList {
    Path gob;
    std::vector<GobEntry> entries;

    // The first entry of that name in any case, or null.
    const GobEntry* Find(std::string_view name) const;
    // Throws when the file has gone, or shrunk, since its directory was read.
    Bytes Read(const GobEntry& entry) const;
};

// The resources of the installed game. A list is read when it is first asked for, and again only after the setting
// that names its folder has changed.
class CGameCatalog {
public:
    explicit CGameCatalog(const Settings& settings) : settings_(settings) {}
    CGameCatalog(const CGameCatalog&) = delete;
    CGameCatalog& operator=(const CGameCatalog&) = delete;

    // False, and an empty list, when the file is missing or damaged.
    bool LoadTextures();
    bool LoadSprites();
    bool Load3dos();
    bool LoadSounds();

    // These do not load the list.
    const GobEntry* FindTexture(std::string_view name) const { return m_pTextures.Find(name); }
    const GobEntry* FindSprite(std::string_view name) const { return m_pSprites.Find(name); }
    const GobEntry* Find3do(std::string_view name) const { return m_p3dos.Find(name); }
    const GobEntry* FindSound(std::string_view name) const { return m_pSounds.Find(name); }

    // In pixels, of the texture of that name, else of the first whose name holds it; -1 when there is neither.
    int GetTextureWidth(std::string_view name);

    CatalogList m_pTextures;
    CatalogList m_pSprites;  // with the frames
    CatalogList m_p3dos;     // names in upper case
    CatalogList m_pSounds;   // names in upper case, and no empty entries

private:
    const Settings& settings_;
};

}  // namespace df::skarn
