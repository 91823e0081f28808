/*
 * Builds the sample level in memory from a table of rooms and a list of objects, and returns it as
 * named files together with its script, goals, palette and texts. Each room becomes a sector, the
 * sectors are joined, and only then are the door texture and the signs put on, because the door is
 * found through the adjoins. Rooms are tied to the script by name and wall number, so a change in
 * one of the two needs a look at the other.
 */
#include "kelvor/editing/adjoins.h"
#include "kelvor/level/layering.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "sample/colours.h"
#include "sample/content.h"

// A small base: from the landing yard through a door to the control room, down to the pumps or by lift to a lookout.
namespace df::sample {
namespace {

using namespace kelvor;

constexpr std::int32_t kSkyFlag = 1 << 0;
constexpr std::int32_t kLowDamageFlag = 1 << 11;

// Outlines run clockwise, those of holes the other way.
using Outline = std::vector<std::pair<double, double>>;

// The corners go south-west, north-west, north-east, south-east, which is clockwise with z
// pointing north. Wall 0 is therefore the west side, 1 the north, 2 the east and 3 the south.
Outline Rectangle(double west, double south, double east, double north) {
    return {{west, south}, {west, north}, {east, north}, {east, south}};
}

// The defaults describe a plain indoor room, so a row in Rooms gives just what differs. Heights
// grow upwards. A room without a hole leaves that outline empty.
struct Room {
    const char* name = "";
    Outline outline;
    Outline hole;
    int layer = 0;
    double floor = 0;
    double ceiling = 16;
    double water = 0;
    int light = 24;
    std::int32_t flags = 0;
    const char* floor_texture = "IF3.BM";
    const char* wall_texture = "RWRWALL1.BM";
};

std::vector<Room> Rooms() {
    // The pad and the pool each serve twice, as the hole of the room around them and as a room of
    // their own, so the edges on both sides coincide exactly.
    const Outline pad = Rectangle(32, 32, 64, 64);
    const Outline pool = Rectangle(184, -48, 216, -24);
    // The extra points on straight sides mark the openings. The yard's east side is split at z 56
    // and 40, the ends of the passage that starts at x 96, so one whole wall of the yard faces one
    // whole wall of the passage. Moving a passage means moving these points too.
    const Outline yard = {{0, 16},  {0, 80},  {16, 96}, {40, 96}, {56, 96}, {80, 96},
                          {96, 80}, {96, 56}, {96, 40}, {96, 16}, {80, 0},  {16, 0}};
    // The order of the points matters here: wall 3 runs from (160, 80) to (192, 80) and wall 5
    // from (208, 80) to (240, 80), on either side of the lift. BuildLevel and the script use these
    // numbers.
    const Outline control = {{160, 16}, {160, 40}, {160, 56}, {160, 80}, {192, 80}, {208, 80},
                             {240, 80}, {256, 64}, {256, 32}, {240, 16}, {208, 16}, {192, 16}};
    const Outline pumps = {{168, -56}, {168, -40}, {168, -24}, {168, -8}, {192, -8}, {208, -8}, {232, -8}, {232, -56}};
    const Outline store = {{24, 120}, {24, 152}, {72, 152}, {72, 120}, {56, 120}, {40, 120}};
    const Outline gallery = {{160, 96},  {160, 104}, {160, 120}, {160, 128},
                             {240, 128}, {240, 96},  {208, 96},  {192, 96}};
    const Outline lookout = {{80, 104}, {80, 120}, {88, 128}, {104, 128}, {112, 120}, {112, 104}, {104, 96}, {88, 96}};

    // The names door and control are looked up by BuildLevel, and lift, control, lookout and
    // complete by the script. The room complete touches no other; the script moves its floor to
    // end the level.
    std::vector<Room> rooms = {
        {.name = "yard",
         .outline = yard,
         .hole = pad,
         .ceiling = 20,
         .light = 31,
         .flags = kSkyFlag,
         .floor_texture = "SLABS.BM",
         .wall_texture = "BRICKS.BM"},
        {.name = "pad", .outline = pad, .floor = 2, .ceiling = 20, .light = 31, .flags = kSkyFlag},
        {.outline = Rectangle(96, 40, 128, 56), .light = 20},
        {.name = "door",
         .outline = Rectangle(128, 40, 132, 56),
         .light = 20,
         .flags = kDoorFlag,
         .floor_texture = "HAZARD.BM",
         .wall_texture = "HAZARD.BM"},
        {.outline = Rectangle(132, 40, 160, 56), .light = 20},
        {.name = "control",
         .outline = control,
         .hole = Rectangle(220, 40, 236, 56),
         .light = 27,
         .wall_texture = "IWCOMWAL.BM"},
        {.name = "lift", .outline = Rectangle(192, 80, 208, 96), .ceiling = 40, .floor_texture = "HAZARD.BM"},
        {.name = "pumps",
         .outline = pumps,
         .hole = pool,
         .floor = -4,
         .ceiling = 12,
         .light = 14,
         .floor_texture = "GREENTIL.BM",
         .wall_texture = "BRICKS.BM"},
        {.name = "pool",
         .outline = pool,
         .floor = -5,
         .ceiling = 12,
         .water = -2,
         .light = 17,
         .flags = kLowDamageFlag,
         .floor_texture = "WATER.BM"},
        {.name = "cache",
         .outline = Rectangle(148, -40, 168, -24),
         .floor = -4,
         .ceiling = 4,
         .light = 8,
         .flags = kSecretFlag},
        {.outline = Rectangle(40, 96, 56, 120), .light = 18},
        {.name = "store", .outline = store, .light = 22},
        {.name = "gallery", .outline = gallery, .layer = 1, .floor = 24, .ceiling = 40},
        {.name = "bridge", .outline = Rectangle(112, 104, 160, 120), .layer = 1, .floor = 24, .ceiling = 36},
        {.name = "lookout", .outline = lookout, .layer = 1, .floor = 24, .ceiling = 40, .light = 31, .flags = kSkyFlag},
        {.name = "complete", .outline = Rectangle(248, 144, 256, 152), .layer = 1},
    };
    // Four stairs lead south from the control room to the pumps. Step 0 spans z 10 to 16 with its
    // floor at -1; step 3 spans z -8 to -2 with its floor at -4 and ceiling at 12, which are the
    // heights of the pumps.
    for (int step = 0; step < 4; ++step) {
        rooms.push_back({.outline = Rectangle(192, 10 - 6 * step, 208, 16 - 6 * step),
                         .floor = -1.0 - step,
                         .ceiling = 15.0 - step,
                         .light = 24 - 2 * step});
    }
    return rooms;
}

// Appends a closed ring of vertices and walls, and can be called again for the same sector because
// the numbers start after the vertices already there. A pad added after the yard's 12 points gets
// the walls 12-13, 13-14, 14-15 and 15-12. An empty outline adds nothing.
void AddLoop(TSECTOR& sector, const Outline& outline, const std::string& texture) {
    const int first = CountOf(sector.Vertices);
    for (int i = 0; const auto& [x, z] : outline) {
        sector.Vertices.push_back({.X = x, .Z = z});
        sector.Walls.push_back({.LeftVx = first + i,
                                .RightVx = first + (i + 1) % CountOf(outline),
                                .MidTx = {texture},
                                .TopTx = {texture},
                                .BotTx = {"HAZARD.BM"}});
        ++i;
    }
}

// The outline has to be added before the hole, so that wall i starts at point i of the room's
// outline.
TSECTOR SectorOf(const Room& room) {
    TSECTOR sector{.Name = room.name,
                   .Layer = room.layer,
                   .FloorAlt = room.floor,
                   .CeilingAlt = room.ceiling,
                   .SecondAlt = room.water,
                   .Ambient = room.light,
                   .Flag1 = room.flags,
                   .FloorTx = {room.floor_texture},
                   .CeilingTx = {(room.flags & kSkyFlag) != 0 ? "IESTARS.BM" : "IPBIGLT.BM"}};
    AddLoop(sector, room.outline, room.wall_texture);
    // Holes are written clockwise like the other outlines and turned round here.
    AddLoop(sector, {room.hole.rbegin(), room.hole.rend()}, room.wall_texture);
    return sector;
}

// Places are given as coordinates alone, without a sector. Y has to follow the floor of the room
// by hand: 2 for the crate on the pad, 24 for the officer in the gallery, -4 for the key in the
// cache.
std::vector<TOB> Objects() {
    const auto object = [](const char* kind, const char* resource, double x, double y, double z, double yaw,
                           Lines logic) {
        return TOB{.X = x,
                   .Y = y,
                   .Z = z,
                   .Yaw = yaw,
                   .Diff = 1,
                   .ObClass = kind,
                   .DataName = resource,
                   .Seq = std::move(logic)};
    };
    return {
        object("SPIRIT", "SPIRIT", 16, 0, 48, 90, {"LOGIC: PLAYER", "EYE: TRUE"}),
        object("SAFE", "SAFE", 16, 0, 40, 90, {}),
        object("3D", "CARGO.3DO", 48, 2, 48, 30, {}),
        object("SPRITE", "STORMFIN.WAX", 80, 0, 68, 270, {"LOGIC: TROOP"}),
        object("SPRITE", "STORMFIN.WAX", 184, 0, 32, 315, {"LOGIC: TROOP"}),
        object("SPRITE", "OFFCFIN.WAX", 224, 24, 112, 270, {"LOGIC: I_OFFICER"}),
        object("SPRITE", "BARREL.WAX", 32, 0, 144, 0, {"LOGIC: BARREL"}),
        object("SPRITE", "BARREL.WAX", 40, 0, 146, 0, {"LOGIC: BARREL"}),
        object("FRAME", "IMEDKIT.FME", 62, 0, 140, 0, {"LOGIC: MEDKIT"}),
        object("FRAME", "IKEYR.FME", 156, -4, -32, 0, {"LOGIC: RED"}),
        object("SOUND", "PUMP.VOC", 224, 0, -32, 0, {}),
    };
}

Level BuildLevel() {
    Level level{.ObjectList = Objects(),
                .LEV_VERSION = "2.1",
                .LEV_LEVELNAME = "SECBASE",
                .LEV_PALETTE = "SECBASE.PAL",
                .LEV_MUSIC = "NOTUSED.GMD",
                .LEV_PARALLAX1 = 1024,
                .LEV_PARALLAX2 = 1024,
                .O_VERSION = "1.1",
                .O_LEVELNAME = "SECBASE"};
    for (const Room& room : Rooms()) level.SectorList.push_back(SectorOf(room));
    // Needs the complete sector list, since an adjoin is the index of another sector.
    MakeAdjoins(level, AllWalls(level));
    for (TSECTOR& sector : level.SectorList) {
        for (TWALL& wall : sector.Walls) {
            // The texture goes on the walls of the passages that look at the door, not on the
            // door's own. The test for kNone comes first because Adjoin is used as an index.
            if (wall.Adjoin != kNone && level.SectorList[wall.Adjoin].Name == "door") wall.TopTx.Name = "ZDREBL1.BM";
        }
        if (sector.Name == "control") {
            sector.Walls[3].SignTx = {"ZASWITCH.BM", 24, -4};
            sector.Walls[5].SignTx = {"ZASPIN.BM", 4, -8};
        }
    }
    // Comes last, when the level holds both its sectors and its objects.
    LayerUnplacedObjects(level);
    return level;
}

// The count after "items" has to equal the number of items below. The lift's stops, 0 and 24, are
// the floor heights of the control room and the gallery.
constexpr std::string_view kLogic = R"(INF 1.0
LEVELNAME SECBASE
items 4

item: sector  name: lift
  seq
    class: elevator move_floor
      speed: 10
      stop: 0 hold
      stop: 24 5
  seqend

item: line    name: control               num: 3
  seq
    class: trigger switch1
      event_mask: 16
      client: lift
  seqend

item: sector  name: lookout
  seq
    class: trigger
      event_mask: 4
      client: complete
      text: 1
  seqend

item: sector  name: complete
  seq
    class: elevator move_floor
      speed: 0
      event_mask: 0
      stop: 0 hold
      stop: 1 complete
  seqend
)";

// Splitting the text and joining it again replaces the bare line feeds of the source with the line
// ends that JoinLines writes.
Bytes DosText(std::string_view text) {
    return ToBytes(JoinLines(SplitLines(text)));
}

}  // namespace

// Builds the level afresh at each call, always with the same rooms and objects. The LEV and the O
// come from one Level and so agree. SECBASE in the level list has to match the base name of the
// files.
Resources LevelFiles() {
    Level level = BuildLevel();
    Progress unseen;
    return {
        {"SECBASE.LEV", ToBytes(FormatLEV(level, unseen))},
        {"SECBASE.O", ToBytes(FormatO(level, unseen))},
        {"SECBASE.INF", DosText(kLogic)},
        {"SECBASE.GOL", DosText("GOL 1.0\nGOAL: 0 TRIG: 1\n")},
        {"SECBASE.PAL", WritePal(SamplePalette())},
        {"SECBASE.CMP", SampleColourMap()},
        {"JEDI.LVL", DosText("LEVELS 1\nSample Base, SECBASE, L:\\LEVELS\\\n")},
        {"TEXT.MSG",
         DosText("MSG 1.0\nMSGS 2\n0 0: \"Find the lookout\"\n1 0: \"You have reached the lookout\"\nEND\n")},
    };
}

}  // namespace df::sample
