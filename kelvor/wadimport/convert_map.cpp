/*
 * Runs a whole import in a fixed order. The WAD map is loaded, BuildSectors makes the shapes with
 * their flags, names, adjoins and textures, BuildLogic adds the behaviour, and the things follow.
 * One Conversion carries the level, the INF text and the log through all steps. Only at the end
 * are the files written, the INF parsed into the level and the level moved into the workspace, so
 * an exception before that move leaves the open level untouched.
 */
#include "kelvor/wadimport/convert_map.h"

#include "common/base/files.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/wadimport/attributes.h"
#include "kelvor/wadimport/geometry.h"
#include "kelvor/wadimport/linedef_actions.h"
#include "kelvor/wadimport/resource_list.h"
#include "kelvor/wadimport/sector_effects.h"
#include "kelvor/wadimport/things.h"

namespace df::kelvor {
namespace {

// An import stands in for the game's first mission.
Level EmptyDoomLevel() {
    // Level and objects count as loaded although no file was read, since the following steps fill
    // them in memory.
    return {.LEV_VERSION = "2.1",
            .LEV_LEVELNAME = "SECBASE",
            .LEV_PALETTE = "SECBASE.PAL",
            .LEV_MUSIC = "NOTUSED.GMD",
            .LEV_PARALLAX1 = 1024,
            .LEV_PARALLAX2 = 1024,
            .O_VERSION = "1.1",
            .O_LEVELNAME = "SECBASE",
            .LevelLoaded = true,
            .ObjectsLoaded = true,
            .Modified = true,
            .DOOMLevel = true};
}

void LogRecordCounts(ConversionLog& log, const DoomMap& map) {
    log.Line("");
    log.Line("SECTORS   : " + Decimal(CountOf(map.WADSectors)));
    log.Line("VERTEXES  : " + Decimal(CountOf(map.WADVertices)));
    log.Line("LINEDEFS  : " + Decimal(CountOf(map.WADLinedefs)));
    log.Line("SIDEDEFS  : " + Decimal(CountOf(map.WADSidedefs)));
    log.Line("THINGS    : " + Decimal(CountOf(map.WADThings)));
    log.Line("");
}

// The order matters: thin sectors are made from the linedefs that the geometry step discarded,
// unreferenced sectors go before flags and adjoins are worked out, and texturing comes last
// because it looks through the adjoins.
void BuildSectors(Conversion& conversion, const DoomMap& map, std::string_view map_name) {
    ConversionLog& log = conversion.log;
    log.BeginStep("Convert Sectors");
    const std::vector<int> discarded_linedefs = ConvertWADGeometry(conversion, map);
    log.BeginStep("Recreate discarded linedefs as \"thin sectors\"");
    CreateThinSectors(conversion, map, discarded_linedefs);
    log.BeginStep("Delete Unreferenced Sectors");
    DeleteUnreferencedSectors(conversion);
    // Tested after the deletion, which may remove the last sector, and before any file is written.
    if (conversion.level.SectorList.empty()) throw Error(kInvalidWAD, kInvalidWADCaption);

    log.BeginStep("Convert Sector Flags");
    ConvertSectorTypes(conversion, map_name);
    log.BeginStep("Convert Linedef Flags");
    ConvertLinedefFlags(conversion);
    // Added after the two flag steps, which would take the fields of this square for DOOM's
    // values.
    AddControlSectors(conversion.level, {kCompleteSector});
    NameTaggedSectors(conversion);
    log.BeginStep("Create Adjoins");
    CreateAdjoins(conversion);
    log.BeginStep("Convert Texturing");
    ConvertTexturing(conversion);
}

// One ActionConverter serves both passes over the linedefs. The lights, timers and animations
// after it work on the Conversion alone and do not need the reference.
void BuildLogic(Conversion& conversion, const DoomReference& reference) {
    ConversionLog& log = conversion.log;
    ActionConverter actions(conversion, reference);
    log.BeginStep("Convert Linedef Actions");
    actions.ConvertLinedefActions();
    log.BeginStep("Convert Linedef Special Actions");
    actions.ConvertSpecialActions();
    log.BeginStep("Create True Sector Lights");
    CreateTrueSectorLights(conversion);
    log.BeginStep("Approximate Other Sector Lights");
    ApproximateOtherLights(conversion);
    log.BeginStep("Create close 30 sec and open 300 sec Sector Types");
    CreateDoorTimers(conversion);
    log.BeginStep("Create Sector Floor Animations");
    CreateFloorAnimations(conversion);
    log.BeginStep("Create Sector Ceiling Animations");
    CreateCeilingAnimations(conversion);
}

// Answers the path that was really written, after the search that ignores case. An Error becomes a
// warning and an empty result, so one failed file does not stop the others; other exceptions pass
// through.
std::optional<Path> WriteOrWarn(const Path& path, std::string_view text, Prompter& prompter) {
    try {
        Path file = ResolveNoCase(path);
        ReplaceFile(file, text);
        return file;
    } catch (const Error& error) {
        prompter.Warn(kConversionCaption, error.what());
        return std::nullopt;
    }
}

// The list also goes into the log, even when its file cannot be written, so this has to run before
// the log is saved.
std::optional<Path> WriteDoomResourceList(Conversion& conversion, const Path& path, Prompter& prompter) {
    const Lines list = MakeDoomResourceList(conversion);
    conversion.log.Line("");
    conversion.log.Line("Contents of " + path.string());
    conversion.log.Line("");
    for (const std::string& line : list) conversion.log.Line(line);
    return WriteOrWarn(path, JoinLines(list), prompter);
}

void OpenLevel(Level level, Workspace& workspace) {
    workspace.level = std::move(level);
    EditState& edit = workspace.edit;
    edit.SessionBackupDone = false;
    edit.MapMode = Mode::kSectors;
    // Selections from the former level might lie beyond the end of the new one, so they all return
    // to the first item.
    edit.CurrentLayer = edit.CurSC = edit.CurWL = edit.CurVX = edit.CurOB = 0;
}

}  // namespace

ConversionFiles ConvertWADMap(const Path& wad, std::string_view map_name, Workspace& workspace, Prompter& prompter,
                              Progress& progress) {
    const ProgressJob job(progress, "Converting WAD File");
    const DoomMap map = LoadWADMap(wad, map_name, progress);
    const DoomReference reference(workspace.settings);
    Conversion conversion{.progress = progress, .log = ConversionLog(prompter), .level = EmptyDoomLevel()};
    ConversionLog& log = conversion.log;
    log.Line("Converting " + wad.string() + " " + std::string(map_name));
    LogRecordCounts(log, map);

    BuildSectors(conversion, map, map_name);
    BuildLogic(conversion, reference);
    // Only the heading is logged at this point; the list itself is made further down, once the
    // things are converted.
    log.BeginStep("Create Flats & Textures List");
    log.BeginStep("Convert Things");
    ConvertThings(conversion, map.WADThings, reference);

    const EditState& edit = workspace.edit;
    ConversionFiles files;
    log.BeginStep("Write INF file");
    // The file and ParseINF get this same text. A failed write therefore costs the level none of
    // its INF.
    const std::string inf = conversion.inf.Text();
    WriteOrWarn(edit.ProjectDir / "SECBASE.INF", inf, prompter);
    log.BeginStep("Create Doom Resources List (doom_res.lst)");
    files.resource_list = WriteDoomResourceList(conversion, edit.ProjectDir / "doom_res.lst", prompter);
    // The log is written last, since the steps before it still add lines.
    files.log = WriteOrWarn(WithExtension(edit.ProjectFile, ".LOG"), log.Text(), prompter);

    ParseINF(inf, conversion.level, progress);
    // Nothing may use the conversion's level after this move, so the INF is parsed first.
    OpenLevel(std::move(conversion.level), workspace);
    return files;
}

}  // namespace df::kelvor
