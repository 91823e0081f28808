/*
 * Derives an object's colour on the map and ties objects to the resource tables of their file. The
 * colour comes in steps: UpdateMapColor is called once for the class and again with each logic
 * line, and a call without a matching rule leaves the colour as it is. TableOf maps a class to its
 * table and is the basis for RegisterResource, which keeps m_nData in line with the object's
 * resource name.
 */
#include "skarn/document/objects.h"

#include <algorithm>

#include "common/base/paths.h"
#include "common/base/text.h"

namespace df::skarn {
namespace {

constexpr MapColor kBlue = {0, 0, 255};
constexpr MapColor kCyan = {0, 255, 255};
constexpr MapColor kGreen = {0, 255, 0};
constexpr MapColor kGrey = {128, 128, 128};
constexpr MapColor kMagenta = {255, 0, 255};
constexpr MapColor kOrange = {255, 128, 0};
constexpr MapColor kTeal = {0, 128, 128};
constexpr MapColor kWhite = {255, 255, 255};
constexpr MapColor kYellow = {255, 255, 0};

// The masks are separated by semicolons. Row order matters: "i_officerr" fits both its own entry
// in the magenta row and "*i_officer*" in the blue row below, and has to meet the magenta one
// first.
struct LogicColor {
    std::string_view masks;
    MapColor color;
};

// The first row that matches counts.
constexpr LogicColor kSpriteColors[] = {
    {"item shield;shield;invincible", kOrange},
    {"life;revive", kYellow},
    {"scenery;barrel", kGrey},
    {"plans;nava;i_officerr;i_officery;i_officerb", kMagenta},
    {"*i_officer*;commando;troop;storm1;bossk;boba_fett;g_guard;*ree_yees*;*d_troop*", kBlue},
    {"int_droid;probe_droid;kell;sewer1", kBlue},
    {"remote", kWhite},
    {"*generator*", kYellow},
};

// "item energy" is orange only with the two frames named here; with another frame it falls through
// to cyan.
MapColor FrameColor(std::string_view logic, std::string_view data) {
    if (EqualsNoCase(logic, "item energy") && MatchesMask(data, "imedkit.fme;icharge.fme")) return kOrange;
    if (MatchesMask(logic, "supercharge;rifle")) return kYellow;
    return EqualsNoCase(logic, "goggles") ? kTeal : kCyan;
}

}  // namespace

void CDataObjectItem::UpdateMapColor(const CDataObjectSeq* line) {
    const auto is = [this](std::string_view name) { return EqualsNoCase(m_strClass, name); };
    if (is("safe") || is("3d") || is("frame")) m_crColor = kGrey;
    if (is("spirit")) m_crColor = kGreen;
    // Without a line, only the class has a say, as when the object has just been read.
    if (line == nullptr) return;

    if (is("sprite") && EqualsNoCase(line->m_strKey, "type")) m_crColor = kBlue;
    if (!EqualsNoCase(line->m_strKey, "logic")) return;
    if (is("frame")) m_crColor = FrameColor(line->m_strValue, m_strData);
    if (is("sprite")) {
        const auto* row = std::ranges::find_if(
            kSpriteColors, [&](const LogicColor& logic) { return MatchesMask(line->m_strValue, logic.masks); });
        // A logic that no row knows keeps the colour set before, such as the blue from a TYPE
        // line.
        if (row != std::end(kSpriteColors)) m_crColor = row->color;
    }
}

NameTable* CDataObjectFile::TableOf(std::string_view object_class) {
    if (EqualsNoCase(object_class, "3d")) return &m_pPods;
    if (EqualsNoCase(object_class, "sprite")) return &m_pSprites;
    if (EqualsNoCase(object_class, "frame")) return &m_pFrames;
    return EqualsNoCase(object_class, "sound") ? &m_pSounds : nullptr;
}

// An object whose class has no table ends up with 0. Names are compared exactly here, so another
// spelling in capitals or small letters gets its own entry.
void CDataObjectFile::RegisterResource(CDataObjectItem& object) {
    object.m_nData = 0;
    NameTable* table = TableOf(object.m_strClass);
    if (table == nullptr) return;
    const auto entry = std::ranges::find(*table, object.m_strData, &CDataNameEntry::m_strName);
    // For a missing name, entry is the end, so the difference is the index that the appended name
    // will get: 3 in a table of three. It is computed before AddName, since growing the table may
    // invalidate the iterators.
    object.m_nData = static_cast<int>(entry - table->begin());
    if (entry == table->end()) AddName(*table, object.m_strData);
}

}  // namespace df::skarn
