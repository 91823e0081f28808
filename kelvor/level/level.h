#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/base/numbers.h"
#include "common/base/real48.h"
#include "common/base/text.h"

// The level in memory. An item's number is its place in its list. Numbers that point at other items are stored as
// the files give them and may point at nothing: follow them with ItemAt or with the functions below.
// Altitudes and heights grow upwards, against the sign of the files.
namespace df::kelvor {

inline constexpr std::string_view kProgramVersion = "Version 1.666";

inline constexpr int kNone = -1;
inline constexpr std::size_t kSectorNameLength = 20;
inline constexpr std::size_t kResourceNameLength = 16;

// Bits of a sector's Flag1.
inline constexpr std::int32_t kDoorFlag = 1 << 1;
inline constexpr std::int32_t kExplodingFlag = 1 << 6;
inline constexpr std::int32_t kSecretFlag = 1 << 19;

// 0x00BBGGRR
using Colour = std::int32_t;
inline constexpr Colour kDefaultObjectColour = 0x808080;

struct TTEXTURE {
    std::string Name;  // empty when a wall has no sign
    Real48 OffsX;
    Real48 OffsY;
    int Number = 0;

    bool operator==(const TTEXTURE&) const = default;
};

struct TVERTEX {
    int Mark = 0;
    Real48 X;
    Real48 Z;

    bool operator==(const TVERTEX&) const = default;
};

// The summary of a class line of the INF file, or of a sector flag that acts like one.
struct TInfClass {
    enum class Origin { kItem, kDoorFlag, kExplodingFlag };

    Origin From = Origin::kItem;
    bool IsElevator = false;
    std::string SubClass;
    Lines Slaves;

    bool operator==(const TInfClass&) const = default;
};

struct TWALL {
    int Mark = 0;
    int LeftVx = 0;
    int RightVx = 0;
    int Adjoin = kNone;
    int Mirror = kNone;
    int Walk = kNone;
    int Light = 0;
    std::int32_t Flag1 = 0;
    std::int32_t Flag2 = 0;
    std::int32_t Flag3 = 0;
    TTEXTURE MidTx;
    TTEXTURE TopTx;
    TTEXTURE BotTx;
    TTEXTURE SignTx;
    bool Elevator = false;
    bool Trigger = false;
    std::vector<TInfClass> InfClasses;
    int Cycle = 0;  // the closed loop of walls that it belongs to, from 1

    bool operator==(const TWALL&) const = default;
};

// It lies to the right of each of its walls, seen from the wall's left vertex.
struct TSECTOR {
    int Mark = 0;
    std::vector<TVERTEX> Vertices;
    std::vector<TWALL> Walls;
    std::string Name;
    int Layer = 0;
    Real48 FloorAlt;
    Real48 CeilingAlt;
    Real48 SecondAlt;
    int Ambient = 0;
    std::int32_t Flag1 = 0;
    std::int32_t Flag2 = 0;
    std::int32_t Flag3 = 0;
    TTEXTURE FloorTx;
    TTEXTURE CeilingTx;
    bool Elevator = false;
    bool Trigger = false;
    bool Secret = false;
    std::vector<TInfClass> InfClasses;

    bool operator==(const TSECTOR&) const = default;
};

struct TOB {
    int Mark = 0;
    int Sec = kNone;
    Real48 X;
    Real48 Y;
    Real48 Z;
    Real48 Yaw;
    Real48 Pitch;
    Real48 Roll;
    int Diff = 0;
    std::string ObClass;   // SPIRIT, SAFE, SPRITE, FRAME, 3D or SOUND
    std::string DataName;  // its resource; for SPIRIT and SAFE the class word
    Lines Seq;
    Colour Col = kDefaultObjectColour;
    int OType = 0;  // the designer's own number, which no file holds
    int Generator = 0;

    bool operator==(const TOB&) const = default;
};

struct Level {
    std::vector<TSECTOR> SectorList;
    std::vector<TOB> ObjectList;

    // The files' name tables as last read or written; the items hold their names themselves.
    Lines TextureList;
    Lines PodList;
    Lines SpriteList;
    Lines FrameList;
    Lines SoundList;

    std::string LEV_VERSION;
    std::string LEV_LEVELNAME;
    std::string LEV_PALETTE;
    std::string LEV_MUSIC;
    Real48 LEV_PARALLAX1;
    Real48 LEV_PARALLAX2;
    std::string O_VERSION;
    std::string O_LEVELNAME;

    int LayerMin = 0;
    int LayerMax = 0;
    int INFItemsDeclared = 0;
    int INFItemsFound = 0;

    bool LevelLoaded = false;
    bool ObjectsLoaded = false;
    bool INFLoaded = false;
    bool Modified = false;
    bool DOOMLevel = false;  // imported: texture numbers and a wall's Flag2 carry DOOM values
};

// A wall or a vertex of the level.
struct SectorItem {
    int sector = 0;
    int item = 0;

    auto operator<=>(const SectorItem&) const = default;
};

// Null when either number names nothing. The level may be const or not.
template <typename AnyLevel>
auto* WallAt(AnyLevel& level, SectorItem wall) {
    auto* sector = ItemAt(level.SectorList, wall.sector);
    return sector != nullptr ? ItemAt(sector->Walls, wall.item) : nullptr;
}

template <typename AnyLevel>
auto* VertexAt(AnyLevel& level, SectorItem vertex) {
    auto* sector = ItemAt(level.SectorList, vertex.sector);
    return sector != nullptr ? ItemAt(sector->Vertices, vertex.item) : nullptr;
}

// Where a wall runs: from its left vertex (x1, z1) to its right one.
struct WallLine {
    double x1, z1, x2, z2;

    bool operator==(const WallLine&) const = default;
};

// Nothing when the wall names a vertex that its sector lacks.
inline std::optional<WallLine> LineOf(const TSECTOR& sector, const TWALL& wall) {
    const TVERTEX* left = ItemAt(sector.Vertices, wall.LeftVx);
    const TVERTEX* right = ItemAt(sector.Vertices, wall.RightVx);
    if (left == nullptr || right == nullptr) return std::nullopt;
    return WallLine{left->X, left->Z, right->X, right->Z};
}

inline std::optional<WallLine> LineAt(const Level& level, SectorItem key) {
    const TWALL* wall = WallAt(level, key);
    return wall != nullptr ? LineOf(level.SectorList[key.sector], *wall) : std::nullopt;
}

}  // namespace df::kelvor
