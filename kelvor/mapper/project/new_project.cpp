/*
 * Creates a project on disk from one of four sources, then lets it become the editor's current
 * one. CreateProject tests the name before anything is written and builds a ProjectMaker for that
 * single call, which writes a first project file, fills the folder and writes the project file
 * again. Every source that is not cancelled passes through CompleteFromGame, which needs the path
 * of the DARK GOB in the settings. AdoptProject is a separate step that touches the edit state
 * alone.
 */
#include "kelvor/mapper/project/new_project.h"

#include "common/base/ini_file.h"
#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/project/installation.h"
#include "kelvor/mapper/project/project.h"
#include "kelvor/wadimport/wad_maps.h"

namespace df::kelvor {
namespace {

constexpr char kCaption[] = "KELVOR Mapper - NEW Project";
constexpr char kTemplateLevel[] = "SECBASE";
constexpr const char* kLevelExtensions[] = {".LEV", ".O", ".INF", ".GOL", ".PAL", ".CMP"};

// The name becomes a file and a folder name in the program directory, and later that of a GOB in
// the game's folder. It is proved to be a bare name before it is joined to a path for the look-up
// below.
void RequireUsableName(const std::string& name, const Path& program_dir) {
    if (name.empty()) throw Error("Project Name MUST be filled", kCaption);
    if (!IsBareName(name) || Contains(name, "..") || Trim(name) != name) {
        throw Error("Project Name MUST be a plain file name", kCaption);
    }
    if (IsGameGOBName(name)) throw Error("Project Name is that of a GOB file of the game", kCaption);
    for (const std::string& taken : {name + ".KVP", name}) {
        // A size of 0 counts as taken too, so an empty file also blocks the name.
        if (DataFileSize(ResolveNoCase(program_dir / taken)) >= 0) throw Error("Project ALREADY EXISTS", kCaption);
    }
}

class ProjectMaker {
public:
    ProjectMaker(const std::string& name, const Settings& settings, SourceChooser& chooser, Prompter& prompter,
                 Progress& progress)
        : project_{.file = settings.ProgramDir / (name + ".KVP"), .folder = settings.ProgramDir / name},
          settings_(settings),
          chooser_(chooser),
          prompter_(prompter),
          progress_(progress) {}

    // The first write happens before the filling, so a cancelled or failed one leaves a project
    // file with a blank LEVELNAME. The real name is known only after Fill.
    std::optional<NewProject> Make(const ProjectRequest& request) {
        CreateFolder(project_.folder / kBackupFolder);
        SetKey("CREATEDAT", DateTimeText());
        for (const char* key : {"LASTMODIF", "BACKUPNUM", "LEVELNAME"}) SetKey(key, " ");
        SetKey("DIRECTORY", project_.folder.string());
        WriteProjectFile();
        if (!Fill(request)) return std::nullopt;
        SetKey("LEVELNAME", project_.level_name);
        WriteProjectFile();
        return project_;
    }

private:
    bool Fill(const ProjectRequest& request) {
        switch (request.source) {
            case ProjectSource::kGameLevel: CompleteFromGame(request.game_level); break;
            case ProjectSource::kTemplate: CopyTemplates(kTemplateLevel); break;
            case ProjectSource::kUserGOB:
                if (!UnpackUserGOB()) return false;
                break;
            case ProjectSource::kWAD:
                if (!PrepareImport()) return false;
                break;
        }
        // Cancelling this question does not cancel the project, unlike those for the GOB, the LEV
        // and the WAD: the standard text is taken instead.
        const auto own_text = request.source == ProjectSource::kUserGOB ? chooser_.UserTxt() : std::nullopt;
        CopyDataFile(own_text.value_or(DataFile(settings_, "GOB_AUTH.TXT")), DescriptionFile(project_.file));
        return true;
    }

    // Takes from the game those of the level's files that the folder lacks.
    void CompleteFromGame(const std::string& level_name) {
        // Make reads the name from here for LEVELNAME, whatever the source was.
        project_.level_name = level_name;
        Lines names = {"JEDI.LVL", "TEXT.MSG"};
        for (const char* extension : kLevelExtensions) names.push_back(level_name + extension);
        // Files that a user's GOB or the templates have supplied are not overwritten by the
        // game's. After CopyTemplates, for example, all six SECBASE files are there and at most
        // JEDI.LVL and TEXT.MSG are left to extract.
        std::erase_if(names, [&](const std::string& name) { return FindFile(project_.folder / name).has_value(); });
        Extract(settings_.DarkGOB, names);
    }

    // The palette and the colour map are those named after `colours`.
    void CopyTemplates(const std::string& colours) {
        // A std::string rather than a pointer, so that == compares the text and + joins it.
        for (const std::string extension : kLevelExtensions) {
            // With DOOM as `colours`, DOOM.PAL is copied to SECBASE.PAL, while SECBASE.LEV comes
            // from its own template. The targets share one base name because the project records
            // only one.
            const std::string source = extension == ".PAL" || extension == ".CMP" ? colours : kTemplateLevel;
            CopyDataFile(DataFile(settings_, source + extension), project_.folder / (kTemplateLevel + extension));
        }
        CompleteFromGame(kTemplateLevel);
    }

    bool UnpackUserGOB() {
        const std::optional<Path> gob = chooser_.UserGOB();
        if (!gob || !HasExtension(*gob, ".GOB")) return false;
        Lines names;
        if (ListNames(GobFormat(), *gob, names) != ContainerStatus::kListed) throw Error("Invalid GOB file", kCaption);
        // The whole GOB is unpacked before the next question, since the LEV is to be chosen from
        // the project's folder.
        Extract(*gob, names);

        const std::optional<Path> lev = chooser_.UserLEV(project_.folder);
        if (!lev || !HasExtension(*lev, ".LEV")) return false;
        // The project file records just a folder and a base name, so a LEV that lies elsewhere
        // could not be opened through it.
        if (!IsSameFile(*lev, project_.folder / lev->filename())) {
            throw Error("The LEV file MUST be one of " + project_.folder.string(), kCaption);
        }
        CompleteFromGame(lev->stem());
        return true;
    }

    // Leaves a template level in the folder and the path of the WAD in the result; no map is read
    // here.
    bool PrepareImport() {
        const std::optional<Path> wad = chooser_.WAD();
        if (!wad || !HasExtension(*wad, ".WAD")) return false;
        if (!IsWAD(*wad)) throw Error(kInvalidWAD, kCaption);
        project_.wad = *wad;
        CopyTemplates("DOOM");
        // These keys stay in memory until Make writes the project file for the second time.
        SetKey("LEVELPATH", project_.folder.string());
        SetKey("BACKUPNUM", "-1");
        SetKey("DOOM", "1");
        return true;
    }

    void Extract(const Path& gob, const Lines& names) {
        const ProgressJob job(progress_, "Extracting " + gob.filename().string());
        ExtractSelected(GobFormat(), project_.folder, gob, names, prompter_, progress_);
    }

    void SetKey(std::string_view key, std::string_view value) { keys_.WriteString(kProjectSection, key, value); }

    // The copy needs the backup folder, which Make therefore creates before its first write.
    void WriteProjectFile() const {
        ReplaceFile(project_.file, keys_.Text());
        CopyDataFile(project_.file, project_.folder / kBackupFolder / project_.file.filename());
    }

    NewProject project_;
    // Keeps the keys between the two writes, so the second repeats the first with the changed
    // values.
    IniFile keys_;
    // The references must outlive the object, which holds in CreateProject, where it is a
    // temporary of one statement.
    const Settings& settings_;
    SourceChooser& chooser_;
    Prompter& prompter_;
    Progress& progress_;
};

}  // namespace

std::optional<NewProject> CreateProject(const ProjectRequest& request, const Settings& settings, SourceChooser& chooser,
                                        Prompter& prompter, Progress& progress) {
    RequireUsableName(request.name, settings.ProgramDir);
    return ProjectMaker(request.name, settings, chooser, prompter, progress).Make(request);
}

// Fills the same fields as opening a project does, with the BackupNum that ReadProjectKeys takes
// for an absent key. The open level and the current items are left alone.
void AdoptProject(const NewProject& project, EditState& edit) {
    edit.ProjectFile = project.file;
    edit.ProjectDir = project.folder;
    edit.LevelName = project.level_name;
    edit.BackupNum = -1;
    edit.SessionBackupDone = false;
}

}  // namespace df::kelvor
