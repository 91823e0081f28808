/*
 * Reads the settings, opens the map window and runs the event loop until that window reports that
 * it has closed.
 */
#include "common/desktop/application.h"
#include "common/desktop/messages.h"
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/workspace/settings_file.h"

int main(int argc, char** argv) {
    using namespace df;
    const Application application(argc, argv, "KELVOR");
    // Qt has taken its own options out by now.
    const std::vector<Path> arguments(argv + 1, argv + argc);

    kelvor::Workspace workspace;
    // Set first, so that the folder is known even when reading the settings throws and the
    // defaults stay.
    workspace.settings.ProgramDir = ExecutableFolder();
    ReportErrors(nullptr, [&] { workspace.settings = kelvor::ReadSettings(ExecutableFolder()); });

    // Remains the result when the window throws.
    int status = EXIT_FAILURE;
    ReportErrors(nullptr, [&] {
        kelvor::TMapWindow window(workspace);
        QObject::connect(&window, &kelvor::TMapWindow::Closed, [] { QApplication::exit(); });
        status = window.Start(arguments) ? QApplication::exec() : EXIT_SUCCESS;
    });
    return status;
}
