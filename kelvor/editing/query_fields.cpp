/*
 * Describes the fields that a query can test, one table for each kind of item. An entry joins the
 * texts shown to the user with a field kind and a function that reads the member from a candidate.
 * The kind in turn decides which operators are offered, so adding a field takes an entry here, and
 * a new kind also a look at the operators below.
 */
#include "kelvor/editing/query.h"

namespace df::kelvor {
namespace {

using enum FieldKind;

FieldValue ValueOf(double number) {
    return number;
}
// The result is a view into the level's own string and must not outlive it. Taking the text by
// value would leave the view dangling.
FieldValue ValueOf(const std::string& text) {
    return std::string_view(text);
}
// Only the name of a texture is compared, not its offsets.
FieldValue ValueOf(const TTEXTURE& texture) {
    return ValueOf(texture.Name);
}

// Each member given as a template argument yields a plain function, which fits the pointer in the
// table. A missing sector gives the empty value instead of being read.
template <auto kMember>
FieldValue OfSector(const QueryCandidate& candidate) {
    return candidate.sector != nullptr ? ValueOf(candidate.sector->*kMember) : FieldValue();
}
// Unlike the sector, the wall is not checked, so these readers are only for candidates that carry
// one.
template <auto kMember>
FieldValue OfWall(const QueryCandidate& candidate) {
    return ValueOf(candidate.wall->*kMember);
}
template <auto kMember>
FieldValue OfObject(const QueryCandidate& candidate) {
    return ValueOf(candidate.object->*kMember);
}

constexpr QueryField kSectorFields[] = {
    {"Name", "Name", kSectorName, OfSector<&TSECTOR::Name>},
    {"Flag1", "+ Flag 1", kFlags, OfSector<&TSECTOR::Flag1>, "sc_flag1.klv", "Sector Flag 1"},
    {"Ambient", "Ambient", kAmbient, OfSector<&TSECTOR::Ambient>},
    {"Floor Altitude", "Floor Altitude", kAltitude, OfSector<&TSECTOR::FloorAlt>},
    {"Floor Texture", "+ Floor Texture", kTexture, OfSector<&TSECTOR::FloorTx>},
    {"Ceiling Altitude", "Ceiling Altitude", kAltitude, OfSector<&TSECTOR::CeilingAlt>},
    {"Ceiling Texture", "+ Ceiling Texture", kTexture, OfSector<&TSECTOR::CeilingTx>},
    {"Second Altitude", "Second Altitude", kAltitude, OfSector<&TSECTOR::SecondAlt>},
    {"Layer", "On Layer", kLayer, OfSector<&TSECTOR::Layer>},
};

// A wall has no layer of its own, so the last entry reads that of its sector.
constexpr QueryField kWallFields[] = {
    {"Flag1", "+ Flag 1", kFlags, OfWall<&TWALL::Flag1>, "wl_flag1.klv", "Wall Flag 1"},
    {"Flag2", "+ Flag 2", kFlags, OfWall<&TWALL::Flag2>, "wl_flag2.klv", "Wall Flag 2"},
    {"Flag3", "+ Flag 3", kFlags, OfWall<&TWALL::Flag3>, "wl_flag3.klv", "Wall Flag 3"},
    {"Light", "Light", kWallLight, OfWall<&TWALL::Light>},
    {"Mid Texture", "+ Mid Texture", kTexture, OfWall<&TWALL::MidTx>},
    {"Top Texture", "+ Top Texture", kTexture, OfWall<&TWALL::TopTx>},
    {"Bot Texture", "+ Bot Texture", kTexture, OfWall<&TWALL::BotTx>},
    {"Sgn Texture", "+ Sgn Texture", kTexture, OfWall<&TWALL::SignTx>},
    {"Layer", "On Layer", kLayer, OfSector<&TSECTOR::Layer>},
};

// The layer has its own kind here, because an object may lie in no sector and needs an operator
// for that.
constexpr QueryField kObjectFields[] = {
    {"Class", "Class", kObjectClass, OfObject<&TOB::ObClass>},
    {"Data", "+ Data", kObjectData, OfObject<&TOB::DataName>},
    {"Difficulty", "+ Difficulty", kDifficulty, OfObject<&TOB::Diff>},
    {"Generator", "Generator", kGenerator, OfObject<&TOB::Generator>},
    {"Layer", "On Layer", kObjectLayer, OfSector<&TSECTOR::Layer>},
};

}  // namespace

// The tables last as long as the program, so criteria may keep pointers to their entries.
std::span<const QueryField> QueryFields(Mode mode) {
    switch (mode) {
        case Mode::kSectors: return kSectorFields;
        case Mode::kWalls: return kWallFields;
        case Mode::kObjects: return kObjectFields;
        case Mode::kVertices: break;
    }
    return {};
}

std::vector<Operator> OperatorsOf(FieldKind kind) {
    using enum Operator;
    switch (kind) {
        case kSectorName:
        case kTexture:
        case kObjectData: return {kEqual, kDifferent, kLike};
        case kObjectClass: return {kEqual, kDifferent};
        case kFlags: return {kEqual, kDifferent, kSet, kReset};
        case kGenerator: return {kYes, kNo};
        case kObjectLayer: return {kEqual, kDifferent, kGreater, kGreaterOrEqual, kLess, kLessOrEqual, kNoSector};
        // Altitudes, ambient, wall light, difficulty and the layers of sectors and walls are plain
        // numbers and get the six comparisons.
        default: return {kEqual, kDifferent, kGreater, kGreaterOrEqual, kLess, kLessOrEqual};
    }
}

std::string_view Caption(Operator op) {
    // Indexed by the operator's value, so the order must match the enumeration: LIKE is at 6, as
    // kLike is.
    static constexpr std::string_view kCaptions[] = {
        "=", "<>", ">", ">=", "<", "<=", "LIKE", "set", "reset", "YES", "NO", "[none]"};
    return kCaptions[static_cast<int>(op)];
}

}  // namespace df::kelvor
