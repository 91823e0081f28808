/*
 * Fuzzes the import of maps and of graphics from WAD files. Each reader runs a whole conversion on
 * the input and drops its results. The seeds are WADs assembled in memory, and the graphics seed
 * has lumps under the names that ConvertGraphics asks for, so that the conversion has something to
 * find.
 */
#include <sstream>

#include "common/base/files.h"
#include "fuzz/target.h"
#include "kelvor/wadimport/convert_map.h"
#include "kelvor/wadimport/wad_maps.h"
#include "tests/support/kelvor/map_sketch.h"
#include "tests/support/scripted_prompter.h"
#include "tools/vostran/converter.h"

namespace df::fuzz {
namespace {

void ImportMap(ByteView input) {
    const Path wad = AsFile(input, "A.WAD");
    const Path folder = wad.parent_path();
    kelvor::Workspace workspace{.edit = {.ProjectFile = folder / "A.KVP", .ProjectDir = folder, .LevelName = "SECBASE"},
                                .settings = {.ProgramDir = SUITE_DATA_DIR}};
    ScriptedPrompter user;
    Progress unseen;
    const Lines maps = kelvor::ListWADMaps(wad);
    // Only the first map is converted. A WAD without maps ends here, since front() needs a list
    // that is not empty.
    if (!maps.empty()) ConvertWADMap(wad, maps.front(), workspace, user, unseen);
}

// A door, a lift, a run of stairs and a flickering light, with the player and a monster.
std::vector<Bytes> SmallMaps() {
    kelvor::MapSketch map;
    // The actions 62 and 8 reach their rooms by the tags 1 and 2, so each tag stands in both
    // lists.
    map.AddRooms({{.type = 1}, {.ceiling = 0}, {.floor = 32, .tag = 1}, {.tag = 2, .floor_flat = "NUKAGE1"}},
                 {{.action = 1}, {.action = 62, .tag = 1}, {.action = 8, .tag = 2}});
    map.AddThing({32, 32}, 1);
    map.AddThing({160, 32}, 3001);
    return {MakeWad(map.Lumps())};
}

void ConvertGraphics(ByteView input) {
    static const TemporaryFolder output;
    std::ostringstream console;
    vostran::TConverter(input, output.Location(), console)
        .Run({"[FLATS]", "F", "[TEXTURES]", "SW1A", "[SPRITES]", "TROO", "[FRAMES]", "TROOM0"});
}

std::vector<Bytes> SmallGraphics() {
    // One column with one post of two pixels.
    ByteWriter picture;
    // The six words take 12 bytes, so the column offset in the last two is 12, where the post
    // begins.
    WriteWords(picture, {1, 2, 0, 0, 12, 0});
    picture.Append(Bytes{0, 2, 0, 5, 6, 0, 255});

    ByteWriter patch_names;
    patch_names.Int32(1);
    patch_names.Name("P", 8);

    ByteWriter textures;
    // Two textures at offsets 12 and 44: this header takes 12 bytes, and each entry takes 8 for
    // the name and 24 for its words, so the second starts at 12 + 32.
    WriteWords(textures, {2, 0, 12, 0, 44, 0});
    for (const char* name : {"SW1A", "SW2A"}) {
        textures.Name(name, 8);
        // The texture is 4 by 3 and has one patch, placed at 1, 1, with index 0 in PNAMES.
        WriteWords(textures, {0, 0, 4, 3, 0, 0, 1, 1, 1, 0, 0, 0});
    }
    const Bytes lump = picture.Take();
    return {MakeWad({{"PNAMES", patch_names.Take()},
                     {"TEXTURE1", textures.Take()},
                     {"P_START"},
                     {"P", lump},
                     {"P_END"},
                     {"S_START"},
                     {"TROOA1", lump},
                     {"TROOA2A8", lump},
                     {"TROOM0", lump},
                     {"S_END"},
                     {"F_START"},
                     {"F", lump},
                     {"F_END"},
                     {"PLAYPAL", lump}})};
}

}  // namespace

std::vector<Target> WadTargets() {
    return {{"wad_map", ImportMap, SmallMaps, 50}, {"wad_graphics", ConvertGraphics, SmallGraphics}};
}

}  // namespace df::fuzz
