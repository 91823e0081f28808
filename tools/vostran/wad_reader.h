#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/wad.h"
#include "tools/vostran/doom_picture.h"

namespace df::vostran {

// The graphics of one WAD, in the game's colours. What is missing or damaged throws when it is asked for.
class TWadReader {
public:
    // Throws when the file, which has to outlive the reader, is no WAD or its directory is damaged.
    TWadReader(ByteView file, std::ostream& console);

    Picture LoadFlat(std::string_view name) const;
    Picture ComposeTexture(std::string_view name) const;
    // The first lump of that name, wherever it lies.
    DoomPicture LoadFrame(std::string_view name) const;
    DoomPicture LoadPicture(const WadEntry& entry) const;

    // The lumps of the sprite range that begin with the sprite's name, in directory order.
    std::vector<const WadEntry*> FindSpriteLumps(std::string_view sprite) const;

private:
    using Entries = std::span<const WadEntry>;

    Entries Range(std::string_view start_marker, std::string_view end_marker) const;
    // Empty when the lump is missing or leaves the file.
    ByteView TableLump(std::string_view name) const;

    void LoadPalette(std::ostream& console);
    void ReadPatchNames(std::ostream& console);
    void ReadTextureLump(ByteView lump);
    // Nothing for a patch that is left out of its textures.
    std::optional<ByteView> FindPatch(int number) const;

    ByteView file_;
    std::vector<WadEntry> directory_;
    RemapTable remap_ = kIdentityRemap;
    std::optional<std::vector<const WadEntry*>> patches_;    // null for a name that no patch bears
    std::map<std::string, ByteView, std::less<>> textures_;  // from the definition to the end of its lump
};

}  // namespace df::vostran
