#pragma once

#include <optional>
#include <string>

#include "common/base/progress.h"
#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

namespace df::kelvor {

enum class ProjectSource { kGameLevel, kTemplate, kUserGOB, kWAD };

struct ProjectRequest {
    std::string name;
    ProjectSource source = ProjectSource::kTemplate;
    std::string game_level;  // for kGameLevel
};

// The files that the user is asked for on the way. Each gives nothing when the question is cancelled.
class SourceChooser {
public:
    virtual ~SourceChooser() = default;

    virtual std::optional<Path> UserGOB() = 0;
    virtual std::optional<Path> UserLEV(const Path& project_dir) = 0;
    virtual std::optional<Path> UserTxt() = 0;
    virtual std::optional<Path> WAD() = 0;
};

struct NewProject {
    Path file;
    Path folder;
    std::string level_name;
    Path wad;  // for kWAD: its map has yet to be imported
};

// Makes the project's file and folder in the program directory and fills them from the source.
// Nothing when the user cancels; what was made until then stays, as it does after an error.
std::optional<NewProject> CreateProject(const ProjectRequest& request, const Settings& settings, SourceChooser& chooser,
                                        Prompter& prompter, Progress& progress);

// Makes it the current project without reading its level, for the importer to supply one.
void AdoptProject(const NewProject& project, EditState& edit);

}  // namespace df::kelvor
