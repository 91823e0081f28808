/*
 * Sorts the names of the game's and the level's resources into the categories of the picker, and
 * words a sprite's actions and views. PickerCategories and PickerNames both go by CategoriesOf, so
 * the place of a title is the category number that selects its names. A name is tested against
 * word lists, by its beginning or as a whole, and may belong to several categories or, beyond the
 * first of its kind, to none.
 */
#include "skarn/resources/picker_lists.h"

#include <algorithm>

#include "common/base/numbers.h"
#include "common/formats/wax.h"

namespace df::skarn {
namespace {

// The game has no categories of its own, so they are told from the names. Each list is of words.
struct Category {
    std::string_view extension;
    std::string_view title;
    std::string_view beginnings;        // with neither these nor names, every name belongs
    std::string_view other_beginnings;  // which never belong
    std::string_view names;
};

// A category's number is its place among the rows with its extension, so moving a row renumbers
// it. Lists left out are empty, which makes the first row of each kind take every name.
constexpr Category kCategories[] = {
    {kTextureExt, "All Textures"},
    {kTextureExt, "Switches & Animated", "zaswit", "", "zacomp1.bm zaeye.bm zanav.bm zaspin.bm"},
    {kTextureExt, "Skys", "", "",
     "cesunset.bm gegrosky.bm iedetsky.bm ieramsky.bm iestars.bm ietstsky.bm nenarsky.bm resky01.bm resky02.bm "
     "sesewsky.bm"},
    {kTextureExt, "Doors & Doortracks", "gd ic id jd nd rd sd td zd", "idgroove"},

    {kFrameExt, "All Frames"},
    {kFrameExt, "Weapons & Powerups", "", "a b c ded fro gf ikey io iob iph ipi jan lit mof smal"},
    {kFrameExt, "Goal Objects & Keys", "det idata idtgun ikey iph ipile"},
    {kFrameExt, "Decorative", "a b c ded fro gf iob jan lit mof sma", "bullet"},

    {kSpriteExt, "All Waxes"},
    {kSpriteExt, "Monsters", "bobafett bossk commando ga intdroid kell off pha pro ree rem sew sto"},
    {kSpriteExt, "Weapons & Powerups", "iarmor iinvinc ilife irevive wmsl wplasma wshell"},
    {kSpriteExt, "Goal Objects", "id ip inava"},
    {kSpriteExt, "Decorative", "ba ch ems ewo h ic if l red ro t", "bullet"},

    {k3doExt, "All 3D Objects"},

    {kSoundExt, "All Sounds"},
    {kSoundExt, "Ambient", "conveyer electric machine power rumble water wind"},
    {kSoundExt, "Page", "beep-01 landing m0 m1 takeoff"},
    {kSoundExt, "Enemy",
     "axe boba bossk chu creat eeek gamor icm int ioff kell phase prob ran reeyee remote st sword tra tur weld"},
    {kSoundExt, "Weapon",
     "ammo beep-10 big bol bul butt clay concu emisby ex- fire flame fusion lasr miss mort pist plas rep rif rock "
     "thermal"},
    {kSoundExt, "Door/Elev/Switch", "door elev switch"},
    {kSoundExt, "Player/Engine",
     "bonus choke cleat complete crush fall gogg health jump key kyle land lock logo mask punch quarter revival "
     "scrshot shield snow splash swim swing weapon"},
};

// The game's textures also hold the weapons in hand and the parts of its screen.
constexpr std::string_view kScreenArtBeginnings = "a f l m p";
// Looked for anywhere in a name, unlike the beginnings: "zstatus.bm" is screen art by "status",
// "mortar1.bm" by its "m".
constexpr std::string_view kScreenArtParts =
    "clay concuss diskerr gmask rhand rifle sidetext status therm wait narshada";

constexpr std::string_view kActionNames[] = {"Normal Walk", "Attacking 1",    "Dying",       "Dying with flash",
                                             "Lying dead",  "Standing still", "Attacking 2", "Special attack",
                                             "Fast Walk 1", "Fast Walk 2",    "Fast Walk 3", "Fast Walk 4",
                                             "Getting hit", "Special action"};

bool MatchesAny(std::string_view name, std::string_view words, bool (*matches)(std::string_view, std::string_view)) {
    // An empty list has no words and so matches nothing.
    return std::ranges::any_of(SplitWords(words), [&](std::string_view word) { return matches(name, word); });
}

bool IsScreenArt(std::string_view name) {
    return MatchesAny(name, kScreenArtBeginnings, StartsWithNoCase) || MatchesAny(name, kScreenArtParts, Contains);
}

bool Belongs(std::string_view name, const Category& category) {
    // Ruling out comes first and outweighs the other lists: "idgroove.bm" begins with "id" but is
    // no door. A category that only rules out takes all the rest, so among the frames' "Weapons &
    // Powerups" "iammo.fme" stays and "beer.fme" goes by its "b".
    if (MatchesAny(name, category.other_beginnings, StartsWithNoCase)) return false;
    // The names are compared whole, with their extension, so "zaeye.bm" lets in no "zaeye2.bm".
    return (category.beginnings.empty() && category.names.empty()) ||
           MatchesAny(name, category.beginnings, StartsWithNoCase) || MatchesAny(name, category.names, EqualsNoCase);
}

std::vector<Category> CategoriesOf(std::string_view extension) {
    std::vector<Category> categories;
    for (const Category& category : kCategories) {
        if (category.extension == extension) categories.push_back(category);
    }
    return categories;
}

}  // namespace

Lines PickerCategories(std::string_view extension) {
    Lines titles;
    for (const Category& category : CategoriesOf(extension)) titles.emplace_back(category.title);
    return titles;
}

Lines PickerNames(const CDataProject& project, CGameCatalog& catalog, std::string_view extension, int category) {
    Lines names = GameResourceNames(catalog, extension);
    // Has to come before the level's names are added, or a level's own "marble.bm" would vanish by
    // its "m".
    if (extension == kTextureExt) std::erase_if(names, IsScreenArt);
    std::ranges::move(LevelResourceNames(project, extension), std::back_inserter(names));

    // A number outside the kind's categories, or a kind that has none, leaves the names
    // unfiltered.
    if (const std::vector<Category> categories = CategoriesOf(extension); HasIndex(categories, category)) {
        std::erase_if(names, [&](const std::string& name) { return !Belongs(name, categories[category]); });
    }
    // Sorting mixes the two sources. A name that both have stays in twice.
    std::ranges::sort(names);
    return names;
}

std::string ActionName(int action) {
    // Actions count from 0 and the fallback from 1, so 14, the first without a name, becomes
    // "Enemy State 15".
    return HasIndex(kActionNames, action) ? std::string(kActionNames[action]) : "Enemy State " + Decimal(action + 1);
}

std::string ViewName(int view) {
    // In whole hundredths of a degree, to do without fractions: view 1 of 32 is 1125, split into
    // 11 and 25; view 31 is 34875, or "348.75".
    const int hundredths = view * 36000 / kWaxSlots;
    return ZeroFilled(hundredths / 100, 3) + "." + ZeroFilled(hundredths % 100, 2);
}

}  // namespace df::skarn
