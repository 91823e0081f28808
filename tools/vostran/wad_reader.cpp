/*
 * Turns the lumps of a WAD into pictures in the game's colours. The constructor reads the
 * directory and then the tables: the palette becomes remap_, the patch names become pointers into
 * directory_, and the texture lumps become named views of their definitions. A table that is
 * missing or lies outside the file counts as empty, so construction goes on without it. The
 * methods that return pictures decode on each call and hand remap_ to the decoder or to DrawPatch.
 * Since patches_ points into directory_, the directory must not change after construction.
 */
#include "tools/vostran/wad_reader.h"

#include <algorithm>
#include <cstdlib>

#include "common/base/error.h"
#include "common/base/numbers.h"
#include "common/base/text.h"
#include "common/formats/palette.h"

namespace df::vostran {
namespace {

constexpr int kPaletteSize = 768;

// The game reserves the colours below this one: 0 is transparent and the others never darken.
constexpr int kFirstOrdinaryColor = 32;

const WadEntry* FindLump(std::span<const WadEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &WadEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

const WadEntry& RequireLump(std::span<const WadEntry> entries, std::string_view name) {
    const WadEntry* entry = FindLump(entries, name);
    if (entry == nullptr) throw Error("There is no lump " + std::string(name));
    return *entry;
}

// Colours from 32 up map to themselves. Each lower one maps to the ordinary colour with the
// smallest sum of red, green and blue differences, and on a tie to the lowest index. The search
// runs over a span that starts at colour 32, so a match at position 5 of the span is stored as 37.
RemapTable BuildRemapTable(const Palette& palette) {
    RemapTable table = kIdentityRemap;
    const auto ordinary = std::span(palette).subspan(kFirstOrdinaryColor);
    for (int i = 0; i < kFirstOrdinaryColor; ++i) {
        const auto distance = [from = palette[i]](Rgb to) {
            return std::abs(from.red - to.red) + std::abs(from.green - to.green) + std::abs(from.blue - to.blue);
        };
        const auto nearest = std::ranges::min_element(ordinary, {}, distance);
        table[i] = static_cast<std::uint8_t>(kFirstOrdinaryColor + (nearest - ordinary.begin()));
    }
    return table;
}

// Of the 32-bit count that heads a table only the low half is used. A table cut short keeps the items that are whole.
std::int64_t ReadTableCount(ByteReader& table, int item_size) {
    if (table.Remaining() < 4) return 0;
    const std::int64_t count = table.UInt32() & 0xFFFF;
    // With 10 bytes left and items of 4 bytes, a count of 7 becomes 2, so the callers' loops never
    // read past the end.
    return std::min(count, table.Remaining() / item_size);
}

}  // namespace

TWadReader::TWadReader(ByteView file, std::ostream& console) : file_(file), directory_(ReadWadDirectory(file)) {
    LoadPalette(console);
    ReadPatchNames(console);
    // TEXTURE1 goes first because emplace keeps the entry that is already there: a name in both
    // lumps means the one in TEXTURE1.
    ReadTextureLump(TableLump("TEXTURE1"));
    ReadTextureLump(TableLump("TEXTURE2"));
}

Picture TWadReader::LoadFlat(std::string_view name) const {
    return DecodeFlat(WadLump(file_, RequireLump(Range("F_START", "F_END"), name)), remap_);
}

Picture TWadReader::ComposeTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    if (found == textures_.end()) throw Error("There is no texture " + std::string(name));
    ByteReader definition(found->second);
    definition.Skip(kWadNameLength + 4);
    const int width = definition.Int16();
    const int height = definition.Int16();
    definition.Skip(4);

    Picture texture(width, height);
    // Patches are drawn in the order of the definition, so a later one lands on top of what an
    // earlier one drew.
    for (int patches = definition.UInt16(); patches > 0; --patches) {
        const int x = definition.Int16();
        const int y = definition.Int16();
        // The number is read even when the patch is left out, which keeps the reader in step with
        // the next record.
        if (const auto patch = FindPatch(definition.UInt16())) DrawPatch(*patch, remap_, x, y, texture);
        definition.Skip(4);
    }
    return texture;
}

DoomPicture TWadReader::LoadFrame(std::string_view name) const {
    return LoadPicture(RequireLump(directory_, name));
}

DoomPicture TWadReader::LoadPicture(const WadEntry& entry) const {
    return DecodePicture(WadLump(file_, entry), remap_);
}

std::vector<const WadEntry*> TWadReader::FindSpriteLumps(std::string_view sprite) const {
    std::vector<const WadEntry*> lumps;
    for (const WadEntry& entry : Range("S_START", "S_END")) {
        if (entry.name.starts_with(sprite)) lumps.push_back(&entry);
    }
    return lumps;
}

// The start marker itself belongs to the range, the end marker does not. Without a start marker
// the range is empty; without an end marker it runs to the end of the directory.
TWadReader::Entries TWadReader::Range(std::string_view start_marker, std::string_view end_marker) const {
    const auto start = std::ranges::find(directory_, start_marker, &WadEntry::name);
    return {start, std::ranges::find(start, directory_.end(), end_marker, &WadEntry::name)};
}

ByteView TWadReader::TableLump(std::string_view name) const {
    const WadEntry* entry = FindLump(directory_, name);
    return entry != nullptr && ByteReader(file_).HasRange(entry->offset, entry->size) ? WadLump(file_, *entry)
                                                                                      : ByteView();
}

void TWadReader::LoadPalette(std::ostream& console) {
    const ByteView lump = TableLump("PLAYPAL");
    // A short palette is treated like a missing one, and remap_ stays the identity.
    if (lump.size() < kPaletteSize) {
        console << "PLAYPAL not found - no palette conversion\n";
    } else {
        remap_ = BuildRemapTable(ReadPal(lump));
    }
}

void TWadReader::ReadPatchNames(std::ostream& console) {
    // Here patches_ stays unset, and FindPatch then leaves out every patch. A PNAMES lump that is
    // present but unreadable gives an empty list instead, and any patch number is then damaged
    // data.
    if (FindLump(directory_, "PNAMES") == nullptr) return;
    console << "Registering wall patches...\n";
    std::map<std::string_view, const WadEntry*> lumps;
    // When two patches bear the same name, the first in the directory is kept.
    for (const WadEntry& entry : Range("P_START", "P_END")) lumps.emplace(entry.name, &entry);

    ByteReader names(TableLump("PNAMES"));
    patches_.emplace(ReadTableCount(names, kWadNameLength));
    for (const WadEntry*& patch : *patches_) {
        // Every slot uses up one name, found or not, because textures refer to patches by their
        // position in this list.
        const auto found = lumps.find(ToUpper(names.Name(kWadNameLength)));
        if (found != lumps.end()) patch = found->second;
    }
}

void TWadReader::ReadTextureLump(ByteView lump) {
    ByteReader table(lump);
    for (std::int64_t count = ReadTableCount(table, 4); count > 0; --count) {
        const std::int32_t offset = table.Int32();
        // Only the name has to fit at this point. The rest of the definition is read when the
        // texture is composed, so one bad offset costs no other texture.
        if (!table.HasRange(offset, kWadNameLength)) continue;
        const ByteView definition = lump.subspan(offset);
        textures_.emplace(ByteReader(definition).Name(kWadNameLength), definition);
    }
}

std::optional<ByteView> TWadReader::FindPatch(int number) const {
    if (!patches_) return std::nullopt;
    if (!HasIndex(*patches_, number)) throw DamagedData();
    const WadEntry* entry = (*patches_)[number];
    if (entry == nullptr) return std::nullopt;
    const ByteView lump = WadLump(file_, *entry);
    return IsTooWide(lump) ? std::nullopt : std::optional(lump);
}

}  // namespace df::vostran
