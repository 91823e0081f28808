/*
 * Packs the project's folder into a GOB in the game's folder and copies the description beside it.
 * The GOB takes its name from the project file, not from the level. Its contents come from disk,
 * so changes that the user declines to save are not in it.
 */
#include "kelvor/mapper/project/project_gob.h"

#include "kelvor/level/gob_file.h"
#include "kelvor/mapper/project/installation.h"
#include "kelvor/mapper/project/project.h"

namespace df::kelvor {
namespace {

constexpr char kCaption[] = "KELVOR Mapper - Create GOB file";

void PackFolder(const Path& folder, const Path& gob, Progress& progress) {
    Lines files;
    for (const Path& file : ListFiles(folder)) {
        if (!IsUnfinishedFile(file)) files.push_back(file.filename());
    }
    // Tested before CreateContainer runs, so an empty folder does not touch a GOB made earlier.
    if (files.empty()) throw Error("There are no files in " + folder.string(), kCaption);

    const ProgressJob job(progress, "Creating the project GOB file");
    progress.Step("GOBing...", 0);
    CreateContainer(GobFormat(), gob, folder, files, progress);
}

}  // namespace

std::optional<Path> CreateProjectGOB(Workspace& workspace, Prompter& prompter, Progress& progress) {
    if (!workspace.level.LevelLoaded) return std::nullopt;
    const Path& game = workspace.settings.DFInstalledDir;
    const std::string name = workspace.edit.ProjectFile.stem();
    // CreateProject refuses such names too, but a project file may have been renamed since.
    if (IsGameGOBName(name)) {
        throw Error(name + ".GOB is a file of the game. Give the project file another name.", kCaption);
    }
    if (!OfferToSave(kCaption, workspace, prompter, progress)) return std::nullopt;

    Path gob = ResolveNoCase(game / (name + ".GOB"));
    PackFolder(workspace.edit.ProjectDir, gob, progress);
    const Path description = DescriptionFile(workspace.edit.ProjectFile);
    CopyDataFile(description, ResolveNoCase(game / description.filename()));
    return gob;
}

}  // namespace df::kelvor
