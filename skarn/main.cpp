/*
 * Starts the Skarn desktop program, hands it the command line and runs the event loop until the
 * main frame closes.
 */
#include "common/desktop/application.h"
#include "common/desktop/messages.h"
#include "skarn/app/ui/skarn_app.h"

int main(int argc, char** argv) {
    using namespace df;
    const Application application(argc, argv, "Skarn");
    // Qt has taken its own options out by now.
    const std::vector<Path> arguments(argv + 1, argv + argc);

    const bool ran = ReportErrors(nullptr, [&] {
        skarn::CSkarnApp app(ExecutableFolder(), UserConfigFolder() / "skarn.ini");
        QObject::connect(&app.GetMainFrame(), &skarn::CMainFrame::Closed, [] { QApplication::exit(); });
        // When InitInstance declines, the event loop is skipped but ExitInstance still runs.
        if (app.InitInstance(arguments)) QApplication::exec();
        app.ExitInstance();
    });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}
