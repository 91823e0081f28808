#include "kelvor/editing/ui/stat_window.h"
#include "kelvor/mapper/ui/dialogs/about_box.h"
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/toolkit/ui/containers/container_window.h"
#include "kelvor/toolkit/ui/toolkit_window.h"

namespace df::kelvor {
namespace {

void ShowModally(ToolWindow& window) {
    QObject::connect(&window, &ToolWindow::AboutRequested, &window, [](QWidget* owner) { TAboutBox(owner).exec(); });
    window.exec();
}

// The windows begin in the open project's directory, else among the game's files.
Path StartDirectory(const Workspace& workspace) {
    return workspace.edit.ProjectDir.empty() ? workspace.settings.DFInstalledDir : workspace.edit.ProjectDir;
}

}  // namespace

void TMapWindow::SpeedButtonGobFMClick() {
    ContainerWindow manager(kGobKind, workspace_.settings, StartDirectory(workspace_), this);
    ShowModally(manager);
}

void TMapWindow::SpeedButtonLfdFMClick() {
    ContainerWindow manager(kLfdKind, workspace_.settings, StartDirectory(workspace_), this);
    ShowModally(manager);
}

void TMapWindow::SpeedButtonTKTClick() {
    TTktWindow toolkit(workspace_.settings, toolkit_state_, StartDirectory(workspace_), this);
    connect(&toolkit, &TTktWindow::StatisticsRequested, this,
            [this](QWidget* owner) { TStatWindow(workspace_.level, owner).exec(); });
    ShowModally(toolkit);
}

// The main window is not on the screen, so the manager stands for the program in the task bar.
void TMapWindow::ManageContainer(const Path& gob_or_lfd) {
    ContainerWindow manager(HasExtension(gob_or_lfd, ".GOB") ? kGobKind : kLfdKind, workspace_.settings,
                            gob_or_lfd.parent_path());
    manager.Open(gob_or_lfd);
    ShowModally(manager);
}

}  // namespace df::kelvor
