/*
 * Opens, saves and closes the level of a project. Loading fills a copy of the edit state and a new
 * Level, and moves them into the workspace only once all files have been dealt with. Saving makes
 * the backups, writes the LEV and O files and then notes the time in the project file; the INF
 * file is read here but not written. The Modified flag links the two: both clear it, and
 * OfferToSave asks only when it is set.
 */
#include "kelvor/mapper/project/project.h"

#include "common/base/ini_file.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/layering.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/mapper/project/backups.h"
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

// 10,485,760 bytes, the 10MB that the warning in SaveProject names.
constexpr std::uintmax_t kLowDiskSpace = 10 * 1024 * 1024;

void ReadProjectKeys(const IniFile& project, EditState& edit) {
    const Path folder = PathFromText(project.ReadString(kProjectSection, "DIRECTORY"));
    edit.LevelName = project.ReadString(kProjectSection, "LEVELNAME");
    // The level name is already stored at this point, which does no harm on a throw because `edit`
    // is LoadProject's copy.
    if (folder.empty() || !IsBareName(edit.LevelName)) {
        throw Error("Invalid KELVOR Project File (.KVP)", kOpenProjectCaption);
    }
    // A relative DIRECTORY counts from the project file: with the file in /maps, MINE means
    // /maps/MINE. An absolute one replaces /maps altogether.
    edit.ProjectDir = ResolveNoCase(edit.ProjectFile.parent_path() / folder);
    edit.BackupNum = project.ReadInteger(kProjectSection, "BACKUPNUM", -1);
    edit.SessionBackupDone = false;
}

void LoadObjects(const Path& file, const Settings& settings, Level& level, Prompter& prompter, Progress& progress) {
    if (LoadOFile(file, LoadObjectColours(settings.ProgramDir), level, prompter, progress)) {
        LayerObjects(level, progress);
        return;
    }
    // The next save writes the file, so it needs a header.
    level.O_VERSION = "1.1";
    // The LEV file must have been loaded before, as the name is taken from it.
    level.O_LEVELNAME = level.LEV_LEVELNAME;
    level.ObjectsLoaded = true;
}

// The level must open in spite of a fault in its logic, or the fault could not be mended.
void LoadLogic(const Path& file, Level& level, Prompter& prompter, Progress& progress) {
    try {
        LoadINFFile(file, level, progress);
    } catch (const Error& error) {
        // Only an Error ends here; any other exception still stops the opening.
        prompter.Warn(kOpenProjectCaption, file.string() + ": " + error.what());
    }
}

bool IsDiskNearlyFull(const Path& folder) {
    std::error_code error;
    const std::uintmax_t available = std::filesystem::space(folder, error).available;
    // On failure the library sets `available` to its largest value, which would pass for plenty of
    // space. The error is therefore tested by itself and counts as nearly full.
    return error || available < kLowDiskSpace;
}

}  // namespace

Path DescriptionFile(const Path& project_file) {
    return ResolveNoCase(WithExtension(project_file, ".TXT"));
}

bool LoadProject(const Path& project_file, Workspace& workspace, Prompter& prompter, Progress& progress) {
    EditState edit = workspace.edit;
    edit.ProjectFile = PlainPath(project_file);
    const IniFile project = IniFile::Load(edit.ProjectFile);
    ReadProjectKeys(project, edit);

    Level level;
    if (!LoadLEVFile(LevelFile(edit, ".LEV"), level, edit, prompter, progress)) return false;
    LoadObjects(LevelFile(edit, ".O"), workspace.settings, level, prompter, progress);
    LoadLogic(LevelFile(edit, ".INF"), level, prompter, progress);
    level.DOOMLevel = project.ReadBool(kProjectSection, "DOOM", false);
    // Cleared after the last step that fills the level, so that a freshly opened one brings no
    // offer to save.
    level.Modified = false;

    // The order matters. CloseLevel resets the current items in the edit state that has just been
    // moved in, and it empties the level, so the new level can only follow it.
    workspace.edit = std::move(edit);
    CloseLevel(workspace);
    workspace.level = std::move(level);
    return true;
}

void SaveProject(Workspace& workspace, Prompter& prompter, Progress& progress) {
    auto& [level, edit, settings] = workspace;
    if (IsDiskNearlyFull(edit.ProjectDir)) {
        prompter.Warn("KELVOR Mapper - Save Project", "WARNING : Less Than 10MB of Free Disk Space");
    }
    BackUpProject(edit, settings.BackupMethod);

    // Both files are written before either is committed. If the first were committed at once, a
    // failure in the second would leave a new LEV beside an old O, whose objects may refer to
    // other sectors.
    FileReplacement geometry(LevelFile(edit, ".LEV"));
    FileReplacement objects(LevelFile(edit, ".O"));
    SaveLEVFile(geometry, level, progress);
    SaveOFile(objects, level, progress);
    geometry.Commit();
    objects.Commit();
    level.Modified = false;

    // The level already counts as unmodified here, so an error in this update does not bring back
    // the offer to save.
    IniFile::Update(edit.ProjectFile,
                    [](IniFile& project) { project.WriteString(kProjectSection, "LASTMODIF", DateTimeText()); });
}

// After a No the result is true and the level stays modified. A save that fails leaves by its
// exception, so the command that asked does not go on.
bool OfferToSave(std::string_view caption, Workspace& workspace, Prompter& prompter, Progress& progress) {
    if (!workspace.level.LevelLoaded || !workspace.level.Modified) return true;
    const Answer answer = prompter.Ask(caption, "Level has been modified. Do you want to SAVE ?");
    if (answer == Answer::kYes) SaveProject(workspace, prompter, progress);
    return answer != Answer::kCancel;
}

void CloseLevel(Workspace& workspace) {
    EditState& edit = workspace.edit;
    workspace.level = {};
    // Zero is the resting value even though an empty level has no item 0, so users of these
    // numbers must test them first.
    edit.CurSC = edit.CurWL = edit.CurVX = edit.CurOB = 0;
    edit.HighlightSC = kNone;
    edit.IsDragging = edit.IsRubberBanding = false;
    ResetMultiselection(edit);
}

}  // namespace df::kelvor
