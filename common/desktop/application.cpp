#include "common/desktop/application.h"

#include <QStyle>

#include <csignal>

#include "common/desktop/help.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"

namespace df {

Application::Application(int& argc, char** argv, const QString& name) : QApplication(argc, argv) {
    // A limit on file sizes is then a write error like any other.
    std::signal(SIGXFSZ, SIG_IGN);

    setApplicationName(name);
    setWindowIcon(Icon(name.toLower()));
    SetHelpFolder(ExecutableFolder() / "help" / ToPath(name.toLower()));
    // The icons are drawn for a light background.
    setStyle("Fusion");
    setPalette(style()->standardPalette());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    ReportErrors(nullptr, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace df
