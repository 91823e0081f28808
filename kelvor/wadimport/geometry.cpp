/*
 * Turns DOOM map records into sectors that own their vertices and walls. ConvertWADGeometry makes
 * one sector per record, sorts the linedefs into a wall list for each sector while walls still
 * hold DOOM vertex numbers, then chains each list and renumbers it to the sector's own vertices.
 * Linedefs with one sector on both sides come back as a list for CreateThinSectors. That step
 * finds their sectors by DOOM number, so it has to run before DeleteUnreferencedSectors shifts the
 * numbers. Tags, types and actions travel along in the texture numbers.
 */
#include "kelvor/wadimport/geometry.h"

#include <algorithm>

#include "kelvor/wadimport/doom_values.h"
#include "kelvor/wadimport/wall_chain.h"

namespace df::kelvor {
namespace {

constexpr int kBrightestDoomLight = 255;
// Integer division maps the light onto 0 to 31: 255 / 8 gives 31, 160 / 8 gives 20.
constexpr int kDoomLightsPerAmbient = 8;

// The name has to stay one word of a LEV line, an entry of the resource list, and a file name.
std::string TextureFileName(std::string_view doom_name) {
    constexpr std::string_view kBreaking = "\"#*./:<>?[\\|";
    // An empty name still needs a stem before the extension, so it ends up as "_.BM".
    std::string name = doom_name.empty() ? "_" : ToUpper(doom_name);
    // The dot is replaced as well, before the extension is added, so a result holds just one: "a.b
    // c" becomes "A_B_C.BM".
    std::ranges::replace_if(
        name, [&](unsigned char c) { return c <= ' ' || c > '~' || kBreaking.find(c) != kBreaking.npos; }, '_');
    return name.append(kTextureExtension);
}

// The light is clamped before the division, so Ambient stays in range for odd records too. Only
// the low byte of Special is kept as the type: 0x0109 gives 9.
TSECTOR MakeSector(const TWAD_SECTOR& record) {
    return {.FloorAlt = FromDoomUnits(record.FloorHeight),
            .CeilingAlt = FromDoomUnits(record.CeilingHeight),
            .Ambient = std::clamp<int>(record.Light, 0, kBrightestDoomLight) / kDoomLightsPerAmbient,
            .FloorTx = {.Name = TextureFileName(record.FloorPic), .Number = record.Tag},
            .CeilingTx = {.Name = TextureFileName(record.CeilingPic), .Number = record.Special & 0xFF}};
}

TVERTEX MakeVertex(const TWAD_VERTEX& record) {
    return {.X = FromDoomUnits(record.X), .Z = FromDoomUnits(record.Y)};
}

// The chosen side must have a sidedef, as the index is not checked here. The vertex numbers are
// stored as given: DOOM's own from SortLinedefs, the sector's from CreateThinSectors. Tag, action
// and side go into the numbers where DoomTag and DoomAction look for them.
TWALL MakeWall(const DoomMap& map, const TWAD_LINEDEF& line, WallSide side, int left_vx, int right_vx) {
    const TWAD_SIDEDEF& sidedef = map.WADSidedefs[side == kFrontSide ? line.Side1 : line.Side2];
    const auto texture = [&](const std::string& name, int number) {
        // "-" must not pass through TextureFileName, which would make "-.BM" of it, a name that no
        // longer equals kNoTexture.
        return TTEXTURE{.Name = name.empty() || name == kNoTexture ? std::string(kNoTexture) : TextureFileName(name),
                        .OffsX = FromDoomUnits(sidedef.XOffset),
                        .OffsY = FromDoomUnits(sidedef.YOffset),
                        .Number = number};
    };
    TWALL wall{.LeftVx = left_vx,
               .RightVx = right_vx,
               .Flag2 = line.Flags,
               .MidTx = texture(sidedef.Middle, line.Tag),
               .TopTx = texture(sidedef.Upper, line.Special),
               .BotTx = texture(sidedef.Lower, side)};
    // The game only animates a switch that is a sign.
    for (const TTEXTURE* part : {&wall.TopTx, &wall.BotTx, &wall.MidTx}) {
        // The last match wins, so a middle switch texture beats a bottom one, and that beats a top
        // one.
        if (part->Name.starts_with("SW")) wall.SignTx.Name = part->Name;
    }
    return wall;
}

// The side number is neither front nor back, so DoomAction gives 0 for such a wall and no action
// is converted twice.
TWALL MakeThinWall(int left_vx, int right_vx) {
    const std::string none(kNoTexture);
    return {.LeftVx = left_vx,
            .RightVx = right_vx,
            .MidTx = {none},
            .TopTx = {none},
            .BotTx = {.Name = none, .Number = kThinSectorSide}};
}

// Checks every index that the later steps use without a test. A missing second side is fine, a
// missing first side is not.
bool IsSound(const DoomMap& map, const TWAD_LINEDEF& line) {
    const auto has_sector = [&](int side) {
        const TWAD_SIDEDEF* sidedef = ItemAt(map.WADSidedefs, side);
        return sidedef != nullptr && HasIndex(map.WADSectors, sidedef->Sector);
    };
    return HasIndex(map.WADVertices, line.V1) && HasIndex(map.WADVertices, line.V2) && has_sector(line.Side1) &&
           (line.Side2 == kNoSidedef || has_sector(line.Side2));
}

struct SortedLinedefs {
    std::vector<std::vector<TWALL>> walls_of_sector;  // between DOOM's vertex numbers
    std::vector<int> discarded;
};

SortedLinedefs SortLinedefs(const DoomMap& map, ConversionLog& log) {
    SortedLinedefs sorted;
    sorted.walls_of_sector.resize(map.WADSectors.size());
    for (int number = 0; number < CountOf(map.WADLinedefs); ++number) {
        const TWAD_LINEDEF& line = map.WADLinedefs[number];
        if (!IsSound(map, line)) {
            log.Note("ERROR!!!! Linedef ", Decimal(number),
                     " is SKIPPED: it refers to a missing vertex, sidedef or sector");
            continue;
        }
        const int front = map.WADSidedefs[line.Side1].Sector;
        const int back = line.Side2 == kNoSidedef ? kNone : map.WADSidedefs[line.Side2].Sector;
        // A linedef without a second side has kNone here, which differs from any valid front
        // sector, so it is kept as a wall.
        if (front == back) {
            const std::string tag = line.Tag == 0 ? "" : " (TAG=" + Decimal(line.Tag) + ")";
            log.Note("Linedef ", Decimal(number), tag, " will be DISCARDED because both sides refer to sector (",
                     Decimal(front), ")");
            sorted.discarded.push_back(number);
            continue;
        }
        sorted.walls_of_sector[front].push_back(MakeWall(map, line, kFrontSide, line.V1, line.V2));
        // The back wall runs from V2 to V1, so that each sector sees its own walls in the same
        // sense of rotation.
        if (back != kNone) sorted.walls_of_sector[back].push_back(MakeWall(map, line, kBackSide, line.V2, line.V1));
    }
    return sorted;
}

void LogChainFault(ConversionLog& log, WallChain::Fault fault, int sector, int wall_count) {
    if (fault == WallChain::Fault::kNone) return;
    const std::string walls = Decimal(wall_count);
    // The dead end is tested first: two walls that do not close are reported as not closed, not as
    // too few.
    if (fault == WallChain::Fault::kDeadEnd) {
        log.Note(LogName(sector), " is not closed (", walls, " walls)");
    } else if (wall_count < 3) {
        log.Note(LogName(sector), " has only ", walls, " wall(s)");
    } else {
        log.Note(LogName(sector), " could not be converted to cycles correctly (", walls, " walls)");
    }
}

// A cycle of m walls owns m consecutive vertices; one that stays open owns one more.
void AddChain(TSECTOR& sector, const DoomMap& map, std::vector<TWALL> walls, const WallChain& chain) {
    const auto add_vertex = [&](int doom_vertex) {
        sector.Vertices.push_back(MakeVertex(map.WADVertices[doom_vertex]));
        return CountOf(sector.Vertices) - 1;
    };
    sector.Walls.reserve(chain.links.size());
    int first_vertex = kNone;
    for (const WallChain::Link& link : chain.links) {
        // The wall is moved out of the list, so a chain may name each wall only once.
        TWALL& wall = sector.Walls.emplace_back(std::move(walls[link.wall]));
        if (first_vertex == kNone) first_vertex = add_vertex(wall.LeftVx);
        // The vertex added last is the end of the previous wall, or the start of a new cycle. This
        // holds only because the links come in chain order.
        wall.LeftVx = CountOf(sector.Vertices) - 1;
        // The closing wall returns to the first vertex instead of adding a copy. Three walls give
        // 0 to 1, 1 to 2 and 2 to 0, and a second cycle then starts at vertex 3.
        wall.RightVx = link.closes_cycle ? first_vertex : add_vertex(wall.RightVx);
        if (link.closes_cycle) first_vertex = kNone;
    }
}

}  // namespace

std::vector<int> ConvertWADGeometry(Conversion& conversion, const DoomMap& map) {
    // The list has to be empty before this, or the sector numbers would not match the DOOM numbers
    // that SortLinedefs uses.
    for (const TWAD_SECTOR& record : map.WADSectors) conversion.level.SectorList.push_back(MakeSector(record));
    SortedLinedefs sorted = SortLinedefs(map, conversion.log);
    ForEachSector(conversion, "Converting GEOMETRY...", [&](int number, TSECTOR& sector) {
        std::vector<TWALL>& walls = sorted.walls_of_sector[number];
        // The chain is worked out from DOOM's vertex numbers and refers to walls by index, so it
        // must be made before AddChain moves and renumbers them.
        const WallChain chain = ChainWalls(walls);
        LogChainFault(conversion.log, chain.fault, number, CountOf(walls));
        AddChain(sector, map, std::move(walls), chain);
    });
    // A member of a local object is not moved by a plain return, so the move is spelled out.
    return std::move(sorted.discarded);
}

// The sector and the hole run through the same three points in opposite orders, so all their walls get adjoined.
void CreateThinSectors(Conversion& conversion, const DoomMap& map, const std::vector<int>& discarded_linedefs) {
    std::vector<TSECTOR>& sectors = conversion.level.SectorList;
    conversion.progress.Step("Creating thin sectors for discarded linedefs...", CountOf(discarded_linedefs));
    for (const int number : discarded_linedefs) {
        const TWAD_LINEDEF& line = map.WADLinedefs[number];
        const int holder_number = map.WADSidedefs[line.Side1].Sector;
        const TVERTEX a = MakeVertex(map.WADVertices[line.V1]);
        const TVERTEX b = MakeVertex(map.WADVertices[line.V2]);

        // Adding a sector can reallocate the list, so the reference to the holder is taken only
        // after this.
        TSECTOR& thin = sectors.emplace_back(MakeSector(map.WADSectors[holder_number]));
        // The third point is the middle of the line, which leaves the triangle without area: ends
        // at X 0 and 8 give 4.
        thin.Vertices = {a, b, {.X = (a.X + b.X) / 2, .Z = (a.Z + b.Z) / 2}};
        thin.Walls = {MakeWall(map, line, kFrontSide, 1, 0), MakeThinWall(0, 2), MakeThinWall(2, 1)};

        TSECTOR& holder = sectors[holder_number];
        // Index of the first vertex about to be added. With 6 vertices in the holder, the hole
        // runs 6 to 7, 7 to 8 and 8 to 6.
        const int hole = CountOf(holder.Vertices);
        holder.Vertices.insert(holder.Vertices.end(), thin.Vertices.begin(), thin.Vertices.end());
        holder.Walls.insert(holder.Walls.end(), {MakeThinWall(hole, hole + 1), MakeThinWall(hole + 1, hole + 2),
                                                 MakeWall(map, line, kBackSide, hole + 2, hole)});

        conversion.log.Note("Recreated Linedef# ", ZeroFilled(number, 4), " as ", LogName(CountOf(sectors) - 1));
        conversion.progress.Advance();
    }
}

void DeleteUnreferencedSectors(Conversion& conversion) {
    const auto unreferenced = [](const TSECTOR& sector) { return sector.Walls.empty(); };
    // Logged in a pass of its own before the erasure, while the numbers are still those of the
    // WAD. Erasing moves later sectors down and leaves Adjoin untouched, so walls must be adjoined
    // afterwards.
    ForEachSector(conversion, "Deleting Unreferenced SECTORS...", [&](int number, const TSECTOR& sector) {
        if (unreferenced(sector)) conversion.log.Note("Deleted WAD Sector # ", Decimal(number));
    });
    const auto deleted = std::erase_if(conversion.level.SectorList, unreferenced);
    if (deleted > 0) conversion.log.Note("Deleted ", Decimal(deleted), " unreferenced sectors");
}

}  // namespace df::kelvor
