/*
 * Builds doors, staircases and elevators between two walls. CutOpenings narrows the walls to the
 * wanted openings, ExtrudeChain joins them by a row of new sectors, and the rest sets altitudes,
 * textures and flags. The chain runs from the first wall to the second, each sector having its
 * kNearWall towards the first and its kFarWall towards the second. Altitudes grow downwards, so
 * the higher of two floors has the smaller number.
 */
#include "skarn/views/geometry/passages.h"

#include <algorithm>

#include "common/base/error.h"
#include "skarn/views/geometry/alignment.h"
#include "skarn/views/geometry/shapes.h"

namespace df::skarn {
namespace {

// Set in the flags of a sector, while kAnchoredFlag is set in those of walls.
constexpr int kDoorFlag = 2;
constexpr int kAnchoredFlag = 16;
// A landing at each end, with the door or the lift between them at chain[3 / 2], which is
// chain[1].
constexpr int kSunkenSectors = 3;

CDataWall& Wall(CDataLevel& level, WallRef wall) {
    return level.m_pSectors[wall.sector].m_pWalls[wall.wall];
}

void RequireHeight(double height) {
    // Rounded as altitudes are, so 0.004 counts as 0 and is refused.
    if (RoundToHundredth(height) <= 0) throw Error("The height must be greater than 0.");
}

// Returns the site between the openings. From here on the snap box stands in for the grid switch.
PassageSite CutOpenings(CDataLevel& level, PassageSite site, const PassageShape& shape) {
    const std::optional<Grid> snap = shape.snap ? std::optional(site.grid) : std::nullopt;
    // Splitting yields a different wall for the opening, so the site must be updated. Without a
    // width the whole wall is the opening.
    if (shape.first_width) site.first = SplitWall3(level, site.first, *shape.first_width, snap);
    if (shape.second_width) site.second = SplitWall3(level, site.second, *shape.second_width, snap);
    site.grid.on = shape.snap;
    return site;
}

// The sectors alone, all with the altitudes of the first wall's sector.
std::vector<int> ExtrudeChain(CDataLevel& level, const PassageSite& site, int count) {
    const Segment first = EndsOf(level, site.first).value_or(Segment{});
    const Segment second = EndsOf(level, site.second).value_or(Segment{});
    // The walls face each other, so the left end of one lies across from the right end of the
    // other. A gap of 24 with three sectors gives a depth of 8.
    const double depth = Segment{first.left, second.right}.Length() / count;
    std::vector<int> chain;
    WallRef wall = site.first;
    while (CountOf(chain) < count - 1) {
        chain.push_back(ExtrudeWall(level, wall, depth, site.grid));
        wall = {chain.back(), kFarWall};
    }
    // The last sector is tied to the second wall instead of being given a depth, so it closes the
    // gap whatever the grid did to the others. With a count of 1 it is the only one.
    chain.push_back(ExtrudeWallTo(level, wall, site.second));
    return chain;
}

// The TOP texture of each side is offset by the height of the opening as seen from there.
void OffsetTopTextures(CDataLevel& level, WallRef a, WallRef b) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        Wall(level, own).m_top.m_dOffsetY =
            level.m_pSectors[own.sector].m_dFloorAltitude - level.m_pSectors[other.sector].m_dCeilingAltitude;
    }
}

std::string UnusedLiftName(const CDataLevel& level, const CInfFile& inf, int number) {
    for (;; ++number) {
        const std::string name = "lift_" + Decimal(number);
        const auto has_name = [&](const auto& record) { return EqualsNoCase(record.m_strName, name); };
        // The INF item finds its sector by name, so the name must be free in both lists, whatever
        // its case. If lift_7 is taken, lift_8 is tried next.
        if (std::ranges::none_of(level.m_pSectors, has_name) && std::ranges::none_of(inf.m_pItems, has_name))
            return name;
    }
}

CInfItem WriteElevatorInf(const std::string& name, double first_altitude, double second_altitude) {
    const auto stop = [](double altitude) {
        // The sign is turned: an altitude of -4 becomes a stop at 4 without decimals, while -2.5
        // is written with two.
        return InfLine("stop:", Fixed(-altitude, altitude == std::trunc(altitude) ? 0 : 2) + " hold");
    };
    return {.m_strType = "sector",
            .m_strName = name,
            .m_lines = {InfLine("class:", "elevator move_floor"), InfLine("speed:", "10"), InfLine("event_mask:", "4"),
                        stop(first_altitude), stop(second_altitude)}};
}

// The shaft reaches from the lower floor to the higher ceiling.
void ShapeLift(CDataSector& lift, const CDataSector& a, const CDataSector& b, int texture) {
    // With floors at 0 and -8 the shaft goes down to 0. With ceilings at -16 and -24 it goes up to
    // -24.
    lift.m_dFloorAltitude = std::max(a.m_dFloorAltitude, b.m_dFloorAltitude);
    lift.m_dCeilingAltitude = std::min(a.m_dCeilingAltitude, b.m_dCeilingAltitude);
    for (CDataWall& wall : lift.m_pWalls) {
        wall.m_nFlags1 = kAnchoredFlag;
        wall.m_mid.m_nTexture = wall.m_top.m_nTexture = wall.m_bottom.m_nTexture = texture;
    }
}

// The sector between a sunken lift and the room of that wall.
void ShapeLanding(CDataLevel& level, int landing, WallRef wall, double height) {
    const CDataSector& room = level.m_pSectors[wall.sector];
    level.m_pSectors[landing].m_dFloorAltitude = room.m_dFloorAltitude;
    level.m_pSectors[landing].m_dCeilingAltitude = room.m_dFloorAltitude - height;
    // In a room with its floor at 0 and its ceiling at -16, a height of 6 puts the landing's
    // ceiling at -6 and this offset at -10.
    Wall(level, wall).m_top.m_dOffsetY = room.m_dCeilingAltitude - room.m_dFloorAltitude + height;
}

// The far landing takes its textures from the room of that wall.
void TextureLikeRoom(CDataLevel& level, int landing, WallRef wall) {
    for (int i = 0; CDataWall & side : level.m_pSectors[landing].m_pWalls) {
        const CDataWall* model = WallAt(level, {wall.sector, i++});
        // Walls are paired by number. Where the room has fewer than the landing, the wall of the
        // opening serves as the model.
        if (model == nullptr) model = &Wall(level, wall);
        side.m_nFlags1 = 0;
        side.m_mid.m_nTexture = model->m_mid.m_nTexture;
        side.m_top.m_nTexture = model->m_top.m_nTexture;
        side.m_bottom.m_nTexture = model->m_bottom.m_nTexture;
    }
}

}  // namespace

std::vector<int> ConnectWalls(CDataLevel& level, const PassageSite& site, int count, double height) {
    // Comes first, so that a bad height is refused before the chain is added.
    RequireHeight(height);
    const std::vector<int> chain = ExtrudeChain(level, site, count);
    std::vector<CDataSector>& sectors = level.m_pSectors;
    // A chain of count sectors has count + 1 rises, the one into the second room included. Floors
    // of 0 and -8 with three sectors give steps of -2, and floors at -2, -4 and -6.
    const double step =
        (sectors[site.second.sector].m_dFloorAltitude - sectors[site.first.sector].m_dFloorAltitude) / (count + 1);

    WallRef behind = site.first;
    for (const int index : chain) {
        CDataSector& sector = sectors[index];
        sector.m_dFloorAltitude = RoundToHundredth(sectors[behind.sector].m_dFloorAltitude + step);
        // The ceiling rises along with the floor but stays at most the height above it. From a
        // ceiling of -16 with a step of -2 and a height of 8, the first sector with its floor at
        // -2 gets max(-18, -10) = -10.
        sector.m_dCeilingAltitude = RoundToHundredth(
            std::max(sectors[behind.sector].m_dCeilingAltitude + step, sector.m_dFloorAltitude - height));
        // Needs the final altitudes on both sides, so the far wall has to wait for the next turn,
        // and the last one for the call after the loop.
        OffsetTopTextures(level, behind, {index, kNearWall});
        behind = {index, kFarWall};
    }
    OffsetTopTextures(level, behind, site.second);

    std::vector<WallGroup> groups{AllWallsOf(level, site.first.sector)};
    for (const int index : chain) groups.push_back(AllWallsOf(level, index));
    groups.push_back(AllWallsOf(level, site.second.sector));
    // The two rooms at the ends only supply their floors. Their own offsets stay.
    AlignVertically(level, groups, {.mid = true});
    return chain;
}

void CreateDoor(CDataLevel& level, PassageSite site, const PassageShape& shape, PassageType type) {
    site = CutOpenings(level, site, shape);
    const bool sunken = type == PassageType::kSunken;
    const std::vector<int> chain = ConnectWalls(level, site, sunken ? kSunkenSectors : 1, shape.height);
    level.m_pSectors[chain[chain.size() / 2]].m_nFlags1 = kDoorFlag;

    const int frame = level.FindOrAddTexture("ZDREBL1.BM");
    // The frame goes on the walls that look at the door's sector: those of the landings if it is
    // sunken, otherwise the openings in the rooms.
    Wall(level, sunken ? WallRef{chain.front(), kFarWall} : site.first).m_top.m_nTexture = frame;
    Wall(level, sunken ? WallRef{chain.back(), kNearWall} : site.second).m_top.m_nTexture = frame;
}

void CreateStaircase(CDataLevel& level, PassageSite site, const PassageShape& shape, int steps) {
    ConnectWalls(level, CutOpenings(level, site, shape), steps, shape.height);
}

CInfItem CreateElevator(CDataLevel& level, const CInfFile& inf, PassageSite site, const PassageShape& shape,
                        PassageType type) {
    site = CutOpenings(level, site, shape);
    const bool sunken = type == PassageType::kSunken;
    const std::vector<int> chain = ExtrudeChain(level, site, sunken ? kSunkenSectors : 1);
    const int lift = chain[chain.size() / 2];
    // Taken only now, because adding the chain can move the sectors in memory and would leave
    // earlier references dangling.
    const CDataSector& a = level.m_pSectors[site.first.sector];
    const CDataSector& b = level.m_pSectors[site.second.sector];
    ShapeLift(level.m_pSectors[lift], a, b, level.FindOrAddTexture("IWCOMWAL.BM"));
    if (sunken) {
        RequireHeight(shape.height);
        ShapeLanding(level, chain.front(), site.first, shape.height);
        ShapeLanding(level, chain.back(), site.second, shape.height);
        TextureLikeRoom(level, chain.back(), site.first);
    }
    // The search starts at the lift's own sector number.
    level.m_pSectors[lift].m_strName = UnusedLiftName(level, inf, lift);
    // inf was only searched for names, so adding the new item is left to the caller. The first
    // stop is at the floor of the second room.
    return WriteElevatorInf(level.m_pSectors[lift].m_strName, b.m_dFloorAltitude, a.m_dFloorAltitude);
}

}  // namespace df::skarn
