/*
 * Turns the DOOM values that the geometry left in sectors and walls into the game's flags, names,
 * adjoins and texture offsets. Flag2 of a wall still holds the linedef's DOOM flags here:
 * ConvertFlags translates them, and AlignTextures reads the unpegged bits again later, so they
 * must survive until then. ConvertTexturing also needs the links that CreateAdjoins makes, because
 * the upper and lower textures depend on the altitudes of the sector beyond.
 */
#include "kelvor/wadimport/attributes.h"

#include <algorithm>
#include <map>

#include "kelvor/editing/adjoins.h"
#include "kelvor/wadimport/doom_values.h"

namespace df::kelvor {
namespace {

enum DoomLineFlag {
    kBlocking = 1 << 0,
    kBlocksMonsters = 1 << 1,
    kTwoSided = 1 << 2,
    kUpperUnpegged = 1 << 3,
    kLowerUnpegged = 1 << 4,
    kSecretOnMap = 1 << 5,
    kNotOnMap = 1 << 7,
};

// The game's sector flags.
constexpr std::int32_t kSkyWithExteriorAdjoin = 1 | 8;
constexpr std::int32_t kPitWithExteriorAdjoin = 128 | 256;
constexpr std::int32_t kGasDamage = 2048 | 4096;

// The game's wall flags.
enum WallFlag1 { kAdjoiningMidTexture = 1, kTextureAnchored = 16, kHiddenOnMap = 1024, kSolidOnMap = 2048 };
enum WallFlag3 { kCannotWalk = 2, kFence = 4 };

constexpr int kLastDoomType = 17;

// Even this little second altitude keeps the player from falling into the pit.
constexpr double kSolidPit = 0.01;

// E2M4 and MAP11 give SKY2, and MAP21 gives SKY3. First-episode maps and names of neither form end
// up with number 0 and so SKY1.
std::string ChooseSky(std::string_view map_name) {
    for (const char episode : {'2', '3', '4'}) {
        if (map_name.starts_with(std::string{'E', episode})) return std::string("SKY") + episode;
    }
    const int number = map_name.starts_with("MAP") ? ParseInt(map_name.substr(3, 2)).value_or(0) : 0;
    return number > 20 ? "SKY3" : number > 10 ? "SKY2" : "SKY1";
}

std::int32_t FlagsOfType(int type) {
    switch (type) {
        case 4:
        case 5:
        case 7:
        case 11:
        case 16: return kGasDamage;
        case 9: return kSecretFlag;
        default: return 0;
    }
}

// Answers whether the flat was a sky, so that the caller can add the flags that differ between
// ceiling and floor.
bool ReplaceSkyFlat(TTEXTURE& flat, const std::string& sky_name) {
    if (!flat.Name.starts_with("F_SKY")) return false;
    flat.Name = sky_name + std::string(kTextureExtension);
    return true;
}

void ConvertFlags(TWALL& wall) {
    const auto has = [&](DoomLineFlag flag) { return (wall.Flag2 & flag) != 0; };
    if (has(kBlocking)) wall.Flag3 |= kCannotWalk;
    if (has(kBlocksMonsters)) wall.Flag3 |= kFence;
    // A two-sided line without a middle texture gets no flag, as it has nothing to show between
    // the sectors.
    if (has(kTwoSided) && wall.MidTx.Name != kNoTexture) wall.Flag1 |= kAdjoiningMidTexture;
    // The sense is reversed: the anchor is set when DOOM's bit is clear.
    if (!has(kLowerUnpegged)) wall.Flag1 |= kTextureAnchored;
    if (has(kSecretOnMap)) wall.Flag1 |= kSolidOnMap;
    if (has(kNotOnMap)) wall.Flag1 |= kHiddenOnMap;
}

void AlignTextures(TWALL& wall, const TSECTOR& sector, const TSECTOR* beyond) {
    // With a height of 128, an offset of 8 becomes -136 for a hanging texture and -8 for a
    // standing one. The old offset is negated in place, so a second run would spoil the result.
    const auto align = [](TTEXTURE& texture, bool hangs, double height) {
        texture.OffsY = -texture.OffsY - (hangs ? height : 0);
    };
    // The middle and lower textures hang when their bit is clear, but the upper one hangs when its
    // bit is set.
    const bool lower_hangs = (wall.Flag2 & kLowerUnpegged) == 0;
    align(wall.MidTx, lower_hangs, sector.CeilingAlt - sector.FloorAlt);
    // Without a sector beyond there is no step in floor or ceiling to measure, so the other two
    // textures stay as they are.
    if (beyond == nullptr) return;
    align(wall.BotTx, lower_hangs, beyond->FloorAlt - sector.FloorAlt);
    align(wall.TopTx, (wall.Flag2 & kUpperUnpegged) != 0, sector.CeilingAlt - beyond->CeilingAlt);
}

// Tag 7 gives "tag007" for slave 0 and "tag007_slave002" for slave 2.
std::string TagName(int tag, int slave) {
    return "tag" + ZeroFilled(tag, 3) + (slave == 0 ? "" : "_slave" + ZeroFilled(slave, 3));
}

}  // namespace

void ConvertSectorTypes(Conversion& conversion, std::string_view map_name) {
    conversion.SkyName = ChooseSky(map_name);
    int invalid = 0;
    ForEachSector(conversion, "Converting SECTOR types to DF Flags...", [&](int, TSECTOR& sector) {
        // A reference, so that the correction to 0 stays in the sector for later steps that read
        // the type.
        int& type = DoomType(sector);
        if (type == 6 || type == 15 || type > kLastDoomType) {
            ++invalid;
            type = 0;
        }
        // This assignment drops whatever Flag1 held, so the sky and pit bits have to be added
        // after it.
        sector.Flag1 = FlagsOfType(type);
        if (ReplaceSkyFlat(sector.CeilingTx, conversion.SkyName)) sector.Flag1 |= kSkyWithExteriorAdjoin;
        if (ReplaceSkyFlat(sector.FloorTx, conversion.SkyName)) {
            sector.Flag1 |= kPitWithExteriorAdjoin;
            sector.SecondAlt = kSolidPit;
        }
    });
    if (invalid > 0) conversion.log.Note("Found ", Decimal(invalid), " invalid sector types (corrected)");
}

void ConvertLinedefFlags(Conversion& conversion) {
    ForEachSector(conversion, "Converting LINEDEF Flags to DF Flags...",
                  [](int, TSECTOR& sector) { std::ranges::for_each(sector.Walls, ConvertFlags); });
}

void NameTaggedSectors(Conversion& conversion) {
    std::map<int, int> named;
    ForEachSector(conversion, "Naming Tagged Sectors...", [&](int number, TSECTOR& sector) {
        const int tag = DoomTag(sector);
        // DOOM moves these two when a boss dies, which no linedef tells.
        if (tag == 666 || tag == 667) {
            conversion.log.Note("WARNING! Sector #", ZeroFilled(number, 3), "  has tag ", Decimal(tag));
        }
        // The map starts each tag at 0 and the increment comes after the use, which makes the
        // first sector the master. An untagged sector keeps its name.
        if (tag != 0) sector.Name = TagName(tag, named[tag]++);
    });
}

// Linedefs may lie on top of each other, so only free walls are paired: taking one from its partner breaks a link.
void CreateAdjoins(Conversion& conversion) {
    Level& level = conversion.level;
    conversion.progress.Step("Preparing to Adjoin...", 0);
    const std::vector<SectorItem> walls = AllWalls(level);
    conversion.progress.Step("Adjoining...", 0);
    RejoinWalls(level, {}, walls, 0);
    const auto adjoined =
        std::ranges::count_if(walls, [&](SectorItem wall) { return WallAt(level, wall)->Adjoin != kNone; });
    // Both walls of a pair are counted, hence the half.
    if (adjoined > 0) conversion.log.Note("Made ", Decimal(adjoined / 2), " adjoins");
}

void ConvertTexturing(Conversion& conversion) {
    ForEachSector(conversion, "Converting Texturing...", [&](int, TSECTOR& sector) {
        for (TWALL& wall : sector.Walls) AlignTextures(wall, sector, ItemAt(conversion.level.SectorList, wall.Adjoin));
    });
}

}  // namespace df::kelvor
