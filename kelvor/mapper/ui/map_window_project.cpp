/*
 * Carries the window through the life of a project: start-up with its command-line file, the check
 * of the game's installation, and creating, opening, saving and test-building projects. Every way
 * to another level first passes LeaveLevel, which may ask the user and closes the old level. Then
 * LoadProject or the WAD import fills the shared workspace_, and ShowOpenedLevel runs only if that
 * succeeded. Errors are thrown from the handlers rather than shown there, except where
 * ReportErrors or StoreSettings deals with them.
 */
#include <QBuffer>

#include "common/base/files.h"
#include "common/desktop/file_choosers.h"
#include "common/desktop/help.h"
#include "common/desktop/programs.h"
#include "common/desktop/qt_text.h"
#include "kelvor/mapper/project/installation.h"
#include "kelvor/mapper/project/project.h"
#include "kelvor/mapper/project/project_gob.h"
#include "kelvor/mapper/ui/dialogs/about_box.h"
#include "kelvor/mapper/ui/dialogs/ext_tools_window.h"
#include "kelvor/mapper/ui/dialogs/new_project_dialog.h"
#include "kelvor/mapper/ui/dialogs/options_dialog.h"
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/workspace/settings_file.h"

namespace df::kelvor {

// Returns false when the program has nothing more to do: the installation check was given up, or a
// GOB or LFD was handled in its own manager without showing the map.
bool TMapWindow::Start(const std::vector<Path>& arguments) {
    StoreSettings(WriteProgramKeys);
    if (!EnsureDFInstallation()) return false;

    // Several arguments leave the path empty, so none of them is opened and only the warning below
    // appears.
    const Path file = arguments.size() == 1 ? arguments.front() : Path();
    if (HasExtension(file, ".GOB") || HasExtension(file, ".LFD")) {
        ReportErrors(this, [&] { ManageContainer(file); });
        close();
        return false;
    }
    show();
    if (arguments.size() > 1) boxes_.Warn("KELVOR Error", "KELVOR handles only ONE file at a time");
    if (HasExtension(file, ".KVP")) ReportErrors(this, [&] { OpenProject(file); });
    return true;
}

// The program works without its settings file, so one that cannot be written is only worth one message.
void TMapWindow::StoreSettings(void (*write)(const Settings&)) {
    try {
        write(workspace_.settings);
    } catch (const Error& error) {
        // The exchange sets the flag and returns its old value, so the first failure warns and
        // later ones stay silent.
        if (!std::exchange(settings_failure_reported_, true)) boxes_.Warn({}, error.what());
    }
}

// Cancelling the options ends the program; once the window is up, only by closing it with its save question.
bool TMapWindow::EnsureDFInstallation() {
    while (!CheckDFInstallation(workspace_.settings, boxes_)) {
        // A visible window may refuse to close, for instance when its save question is cancelled.
        // The loop then checks the installation again and offers the options once more.
        if (!ShowOptions() && (!isVisible() || close())) return false;
    }
    return true;
}

bool TMapWindow::ShowOptions() {
    TOptionsDialog dialog(workspace_.settings, isVisible() ? this : nullptr);
    connect(&dialog, &TOptionsDialog::MapChanged, this, &TMapWindow::RepaintMap);
    return dialog.exec() == QDialog::Accepted;
}

void TMapWindow::SpeedButtonOptionsClick() {
    // Accepted options may have changed what the installation check depends on, so it runs again.
    if (ShowOptions()) EnsureDFInstallation();
}

// Closes the level unless the user cancels. A save that fails throws, and so keeps the level open too.
bool TMapWindow::LeaveLevel(std::string_view caption) {
    // The INF window is asked first, and its refusal ends the matter before the save question
    // appears. The level is closed only after both have agreed, because the editors and the save
    // still need it.
    if (!EditorsMayClose() || !OfferToSave(caption, workspace_, boxes_, *ProgressWindow)) return false;
    HideEditors();
    CloseLevel(workspace_);
    UpdateMapperControls();
    return true;
}

void TMapWindow::OpenProject(const Path& project_file) {
    if (LoadProject(project_file, workspace_, boxes_, *ProgressWindow)) ShowOpenedLevel();
}

void TMapWindow::SpeedButtonExitClick() {
    close();
}

void TMapWindow::SpeedButtonNewProjectClick() {
    // The old level is closed before the dialog opens, so cancelling from here on leaves the
    // window without a level.
    if (!LeaveLevel("KELVOR Mapper - New Project")) return;
    if (NewProjectDialog == nullptr) NewProjectDialog = new TNewProjectDialog(this);
    if (NewProjectDialog->exec() != QDialog::Accepted) return;

    SourceDialogs sources(this);
    const std::optional<NewProject> project =
        CreateProject(NewProjectDialog->Request(), workspace_.settings, sources, boxes_, *ProgressWindow);
    if (!project) return;
    // Without a WAD the project just created is opened from its file like any other. With one, the
    // project is adopted first, because ImportWADMap is given only the WAD and fills the level of
    // the current project.
    if (project->wad.empty()) return OpenProject(project->file);
    AdoptProject(*project, workspace_.edit);
    ImportWADMap(project->wad);
}

void TMapWindow::SpeedButtonOpenClick() {
    if (!LeaveLevel(kOpenProjectCaption)) return;
    const std::optional<Path> file = ChooseFileToOpen(this, {.title = "Open KELVOR Project",
                                                             .filter = "KELVOR Project (*.KVP)|*.KVP",
                                                             .start = workspace_.settings.ProgramDir,
                                                             .default_extension = "KVP"});
    if (!file) return;
    // The user can type a name that the filter does not cover, so the extension is checked here
    // again.
    if (!HasExtension(*file, ".KVP")) throw Error("You must select a KELVOR Project File (.KVP)", kOpenProjectCaption);
    OpenProject(*file);
}

void TMapWindow::SpeedButtonSaveClick() {
    SaveProject(workspace_, boxes_, *ProgressWindow);
}

void TMapWindow::SpeedButtonGOBTestClick() {
    const Settings& settings = workspace_.settings;
    const std::optional<Path> gob = CreateProjectGOB(workspace_, boxes_, *ProgressWindow);
    // The GOB is built in any case; LaunchDF decides only whether the game is started with it.
    if (!gob || !settings.LaunchDF) return;
    // The game gets the bare file name, and the GOB's directory is passed separately. A GOB named
    // TEST.GOB becomes the argument -uTEST.GOB.
    StartProgram(settings.ProgramDir / "DARK.PIF", {"-u" + FromPath(gob->filename())}, gob->parent_path());
}

void TMapWindow::SpeedButtonINFClick() {
    const Settings& settings = workspace_.settings;
    // An empty path selects the built-in editor. Otherwise the outside program is started with the
    // level's INF file, and a failed start is reported with a hint on how to return to the
    // built-in one.
    if (settings.INFEditorPath.empty()) return ShowINFEditor();
    try {
        StartProgram(settings.INFEditorPath, {FromPath(LevelFile(workspace_.edit, ".INF"))}, settings.ProgramDir);
    } catch (const Error& error) {
        throw Error(error.what() + std::string("\nEmpty \"INF Editor\" in Options to use the built-in editor."));
    }
}

void TMapWindow::SpeedButtonXToolsClick() {
    TExtToolsWindow(workspace_.settings, this).exec();
}

void TMapWindow::SBSaveMapBMPClick() {
    const std::optional<Path> file = ChooseFileToSave(this, {.title = "Save KELVOR Map As BMP",
                                                             .filter = "Windows BMP (*.BMP)|*.BMP",
                                                             .start = workspace_.edit.ProjectFile.parent_path(),
                                                             .default_extension = "BMP",
                                                             .ask_before_overwriting = false});
    if (!file) return;
    QBuffer bitmap;
    // The picture is encoded in memory first, so a failure here throws before the chosen file is
    // touched.
    if (!Map->Snapshot().save(&bitmap, "BMP")) throw EFCreateError(*file);
    ReplaceFile(ResolveNoCase(*file), bitmap.data().toStdString());
}

void TMapWindow::SpeedButtonAboutClick() {
    TAboutBox(this).exec();
}

void TMapWindow::MapperHelp() {
    ShowHelp(this, "kelvor_help_title");
}

}  // namespace df::kelvor
