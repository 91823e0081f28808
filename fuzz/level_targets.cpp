/*
 * Supplies the fuzz targets for level data: LevelTargets pairs each name with a function that
 * reads the input and one that makes seeds. The level targets put the input in place of one text
 * of a small level and then take it through the editors' own steps, while the project targets go
 * through files in the folder behind AsFile. An Error that leaves a target counts as a refusal, so
 * a failure that should be noticed has to leave as something else. What the formatting and drawing
 * calls produce is not looked at.
 */
#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/formats/bm.h"
#include "common/formats/gob.h"
#include "fuzz/target.h"
#include "kelvor/editing/checks.h"
#include "kelvor/editors/inf/inf_text.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/level/queries.h"
#include "kelvor/mapper/drawing/map_painter.h"
#include "kelvor/mapper/project/project.h"
#include "skarn/document/document_file.h"
#include "skarn/perspective/level_scene.h"
#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/picture.h"
#include "tests/support/scripted_prompter.h"
#include "tools/driftvex/vue_track.h"

namespace df::fuzz {
namespace {

// Small enough for many runs a second, with an open sector and a link to nothing.
constexpr std::string_view kSmallLev = R"(LEV 2.1
LEVELNAME SECBASE
PALETTE SECBASE.PAL
MUSIC A.GMD
PARALLAX 1024 1024
TEXTURES 1
TEXTURE: IF3.BM # 0
NUMSECTORS 2
SECTOR 0
NAME lift
AMBIENT 20
FLOOR TEXTURE 0 0 0 2
FLOOR ALTITUDE 0
CEILING TEXTURE 0 0 0 2
CEILING ALTITUDE -16
SECOND ALTITUDE 1
FLAGS 2051 0 0
LAYER 0
VERTICES 3
X: 0 Z: 0
X: 0 Z: 16
X: 16 Z: 0
WALLS 3
WALL LEFT: 0 RIGHT: 1 MID: 0 0 0 0 TOP: 0 0 0 0 BOT: 0 0 0 0 SIGN: 0 1 1 ADJOIN: -1 MIRROR: -1 WALK: -1 FLAGS: 0 0 0 LIGHT: 0
WALL LEFT: 1 RIGHT: 2 MID: 0 0 0 0 TOP: 0 0 0 0 BOT: 0 0 0 0 SIGN: -1 0 0 ADJOIN: 1 MIRROR: 0 WALK: 1 FLAGS: 1 0 0 LIGHT: 0
WALL LEFT: 2 RIGHT: 0 MID: 0 0 0 0 TOP: 0 0 0 0 BOT: 0 0 0 0 SIGN: -1 0 0 ADJOIN: 7 MIRROR: 7 WALK: 7 FLAGS: 0 0 0 LIGHT: 0
SECTOR 1
NAME control
LAYER 0
VERTICES 2
X: 16 Z: 0
X: 0 Z: 16
WALLS 1
WALL LEFT: 0 RIGHT: 1 MID: 0 0 0 0 TOP: 0 0 0 0 BOT: 0 0 0 0 SIGN: -1 0 0 ADJOIN: 0 MIRROR: 1 WALK: 0 FLAGS: 0 0 0 LIGHT: 0
)";
// An object at 2, 2, which lies inside the triangle of sector 0, with its corners at 0, 0 and 0,
// 16 and 16, 0.
constexpr std::string_view kSmallO = "CLASS: SPIRIT DATA: 0 X: 2 Y: 0 Z: 2 PCH: 0 YAW: 0 ROL: 0 DIFF: 1\n";

// A target sets the one text it tests, and the others keep these defaults, so the input meets a
// level that is otherwise known.
struct LevelTexts {
    std::string_view lev = kSmallLev;
    std::string_view objects = kSmallO;
    std::string_view inf;
};

// Open, check, draw, click and save; what was saved has to open again.
void UseInKelvor(const LevelTexts& texts) {
    using namespace kelvor;
    // The centre is the middle of the 48 by 48 map.
    Workspace workspace{
        .edit = {.MapWidth = 48, .MapHeight = 48, .ScreenCenterX = 24, .ScreenCenterY = 24, .ShowShadow = true}};
    auto& [level, edit, settings] = workspace;
    Progress unseen;
    ParseLEV(texts.lev, level, unseen);
    ParseO(texts.objects, {}, level, unseen);
    ConsistencyReport(level, unseen);
    Canvas canvas;
    // Pairs each mode with a colouring, so four drawings pass through all the modes listed and
    // three colourings, not through every combination.
    for (const auto& [mode, colouring] : {std::pair(Mode::kSectors, Colouring::kLights),
                                          {Mode::kWalls, Colouring::kDamage},
                                          {Mode::kVertices, Colouring::kNormal},
                                          {Mode::kObjects, Colouring::kNormal}}) {
        edit.MapMode = mode;
        edit.MapType = colouring;
        MapPaint(canvas, workspace);
    }
    GetNearestWL(level, 0, 2, 2);
    // An Error from the first parse above is a refusal and may leave as it is. Here the text is
    // the program's own, so the Error becomes a logic_error, which the fuzzer's entry point does
    // not catch, and the run ends with a finding.
    try {
        // The level is formatted before the parse begins to fill it again, since the argument is
        // evaluated first. The objects follow the LEV, as in the first pass.
        ParseLEV(FormatLEV(level, unseen), level, unseen);
        ParseO(FormatO(level, unseen), {}, level, unseen);
    } catch (const Error& error) {
        throw std::logic_error(error.what());
    }
}

void EditInfInKelvor(ByteView input) {
    std::vector<kelvor::DubiousLine> dubious;
    kelvor::InfText inf = kelvor::ParseInfText(AsText(input), dubious);
    // Stores the lines of each entry back unchanged. The count is taken anew in each round, so the
    // loop stays within the list if storing alters its length.
    for (int entry = 0; entry < CountOf(inf.entries); ++entry)
        StoreInfEntry(inf, entry, inf.entries[entry].lines, dubious);
    SetInfItemsCount(inf, 1);
    FormatInfText(inf);

    kelvor::Level level;
    Progress unseen;
    // The same input is now read the other way, into a level. That level has to be there first,
    // and this one offers the sectors lift and control.
    ParseLEV(kSmallLev, level, unseen);
    ParseINF(AsText(input), level, unseen);
}

void OpenKelvorProject(ByteView input) {
    // Static, so these two are written once in a process, while A.KVP is replaced on each run. All
    // three share one folder, where a project with DIRECTORY=. and LEVELNAME=A, like the seed, can
    // name them.
    [[maybe_unused]] static const Path level_files[] = {AsFile(AsBytes(kSmallLev), "A.LEV"),
                                                        AsFile(AsBytes(kSmallO), "A.O")};
    kelvor::Workspace workspace;
    ScriptedPrompter user;
    Progress unseen;
    LoadProject(AsFile(input, "A.KVP"), workspace, user, unseen);
}

void ShowInSkarn(skarn::Document& document) {
    using namespace skarn;
    const MapSurface surface{.width = 64, .height = 64};
    // The view is settled before the first drawing, because MapViewport is derived from the
    // document and the surface.
    KeepWithinMap(document, surface);
    ZoomToFit(document, surface, document.Level());
    AssignObjectsToSectors(document.Level(), document.Objects());
    for (const EditMode mode : {EditMode::kSector, EditMode::kWall, EditMode::kVertex, EditMode::kObject}) {
        // The mode is part of the document, so it is set before each drawing; the last one,
        // kObject, is still set when the scene is built.
        document.m_nEditMode = mode;
        DrawMap(document, {}, MapViewport(document, surface));
    }
    AppState app;
    TextureCache textures(document.m_pProject, app);
    BuildLevelScene(document, {}, textures);
}

void UseInSkarn(const LevelTexts& texts) {
    // One plain picture of one pixel, so that the perspective has something to cover the walls with.
    static const Bytes texture = WriteBm(MakeBmImage(Picture(1, 1, 1), kBmOpaque));
    // IF3.BM is the one texture that kSmallLev names. The names have to agree, or the walls of the
    // small level find no picture.
    const GobItem items[] = {{"A.LEV", AsBytes(texts.lev)},
                             {"A.O", AsBytes(texts.objects)},
                             {"A.INF", AsBytes(texts.inf)},
                             {"IF3.BM", texture}};
    skarn::Document document;
    // The texts are packed into a GOB and read back, so they reach the document by way of the
    // archive code.
    document.m_pProject = skarn::CDataProject::ReadGob(WriteGob(items));
    ShowInSkarn(document);
    // The names are those in kSmallLev. An input in place of the LEV may have neither sector, and
    // the edits then run with names the level does not know.
    document.ChangeInf([](skarn::CInfFile& inf) {
        inf.RenameSector("lift", "hoist");
        inf.RenumberWalls("control", 1, 1, true);
    });
    // Only the writing itself is tried; nothing is opened again here.
    document.m_pProject.WriteGob(skarn::kVersionText);
}

void OpenSkarnProject(ByteView input) {
    skarn::Document document;
    skarn::LoadDocument(document, AsFile(input, "A.skn"));
    ShowInSkarn(document);
}

// Makes the seed by saving a real document, so it follows the format as SaveDocument writes it.
std::vector<Bytes> SkarnProjects() {
    const GobItem items[] = {{"A.LEV", AsBytes(kSmallLev)}, {"A.O", AsBytes(kSmallO)}};
    skarn::Document document;
    document.m_pProject = skarn::CDataProject::ReadGob(WriteGob(items));
    // The empty file only serves to get a path in the shared folder; SaveDocument then fills it.
    // OpenSkarnProject uses the same name, which does no harm to the seed, as its bytes are
    // returned from memory.
    const Path file = AsFile({}, "A.skn");
    skarn::SaveDocument(document, file);
    return {ReadFile(file)};
}

void EditIni(ByteView input) {
    IniFile ini(AsText(input));
    for (const std::string& section : ini.SectionNames()) {
        // Each value is read as a number, with 0 as the fallback, and written back under its own
        // key.
        for (const std::string& key : ini.Keys(section))
            ini.WriteInteger(section, key, ini.ReadInteger(section, key, 0));
        ini.WriteString(section, "new", "value");
    }
    // Erased first, so that the write after it has to deal with a section that is gone.
    ini.EraseSection("WINDOWS");
    ini.WriteBool("WINDOWS", "T", true);
}

std::vector<Bytes> Text(std::string_view text) {
    return {ToBytes(text)};
}

}  // namespace

// The names are what --target= is compared with, so they must differ: of two alike, the later
// would be chosen. Seeds are made only when --seed-into asks for them, and each is then read by
// its own target, where an Error would stop the start.
std::vector<Target> LevelTargets() {
    const auto levs = [] { return Text(kSmallLev); };
    const auto objects = [] { return SampleFiles(".O"); };
    const auto infs = [] { return SampleFiles(".INF"); };
    return {
        {"kelvor_lev", [](ByteView input) { UseInKelvor({.lev = AsText(input)}); }, levs},
        {"kelvor_o", [](ByteView input) { UseInKelvor({.objects = AsText(input)}); }, objects},
        {"kelvor_inf", EditInfInKelvor, infs},
        {"kelvor_project", OpenKelvorProject,
         [] { return Text("[KELVOR Project]\nDIRECTORY=.\nLEVELNAME=A\nBACKUPNUM=3\nDOOM=1\n"); }},
        {"skarn_lev", [](ByteView input) { UseInSkarn({.lev = AsText(input)}); }, levs},
        {"skarn_o", [](ByteView input) { UseInSkarn({.objects = AsText(input)}); }, objects},
        {"skarn_inf", [](ByteView input) { UseInSkarn({.inf = AsText(input)}); }, infs},
        {"skarn_project", OpenSkarnProject, SkarnProjects},
        {"ini", EditIni, [] { return Text("; note\n[WINDOWS]\nSector Editor  X=0x10\n\n[A]\nb=c\n"); }},
        {"vue",
         [](ByteView input) {
             // "ship" is also the name in the seed's transform line, so the seed has a track to
             // find.
             driftvex::DriftTrack(AsText(input), "ship", {1, 2, 3});
         },
         [] { return Text("vue 1\nframe 0\ntransform \"ship\" 1 0 0 0 1 0 0 0 1 5 6 7\n"); }},
    };
}

}  // namespace df::fuzz
