/*
 * Gathers the flats and wall textures that the sectors name, stores their union as the level's
 * texture table, and builds the list in sections from the same sets. The sets ignore case and keep
 * names sorted, so each graphic appears once in a section.
 */
#include "kelvor/wadimport/resource_list.h"

#include <set>

#include "kelvor/wadimport/doom_values.h"

namespace df::kelvor {
namespace {

using Names = std::set<std::string, LessNoCase>;

template <typename Files>
void AppendDoomNames(Lines& list, const Files& files, std::string_view extension) {
    for (const std::string& file : files) {
        // Cuts from the extension on, so "WALL1.BM" becomes "WALL1". A name without that extension
        // leaves an empty line.
        const std::size_t end = file.find(extension);
        list.push_back(file.substr(0, end == std::string::npos ? 0 : end));
    }
}

}  // namespace

Lines MakeDoomResourceList(Conversion& conversion) {
    Level& level = conversion.level;
    Names flats;
    Names textures;
    for (const TSECTOR& sector : level.SectorList) {
        flats.insert({sector.FloorTx.Name, sector.CeilingTx.Name});
        for (const TWALL& wall : sector.Walls) {
            for (const TTEXTURE* part : {&wall.MidTx, &wall.TopTx, &wall.BotTx, &wall.SignTx}) {
                if (!part->Name.empty()) textures.insert(part->Name);
            }
        }
    }
    Names all = flats;
    all.insert(textures.begin(), textures.end());
    // The table is filled before the sets are trimmed, so it keeps "-" and the sky, which walls
    // and sectors still refer to.
    level.TextureList.assign(all.begin(), all.end());

    textures.erase(std::string(kNoTexture));
    // The sky gets its own line under the textures, so it must not be listed as a flat too.
    flats.erase(conversion.SkyName + std::string(kTextureExtension));
    for (const std::string& flat : flats) {
        if (!textures.contains(flat)) continue;
        conversion.log.Note("WARNING! ", flat, " is both a flat and a texture, the file will hold the texture");
    }

    Lines list = {"[FLATS]"};
    AppendDoomNames(list, flats, kTextureExtension);
    list.insert(list.end(), {"", "[TEXTURES]", conversion.SkyName});
    AppendDoomNames(list, textures, kTextureExtension);
    list.insert(list.end(), {"", "[SPRITES]"});
    AppendDoomNames(list, level.SpriteList, ".WAX");
    list.insert(list.end(), {"", "[FRAMES]"});
    AppendDoomNames(list, level.FrameList, ".FME");
    return list;
}

}  // namespace df::kelvor
