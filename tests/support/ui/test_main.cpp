#include <gtest/gtest.h>

#include <cstdlib>

#include "common/base/files.h"
#include "common/desktop/application.h"

namespace {

// Qt only warns of these, but each is a defect that a user would see.
void FailOnDefects(QtMsgType, const QMessageLogContext&, const QString& message) {
    for (const char* defect : {"There is no icon", "QObject::connect", "QLayout", "QPainter::"}) {
        if (message.startsWith(defect)) ADD_FAILURE() << message.toStdString();
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

// Keeps the OpenGL driver loaded to the end. Once it is gone, the leak check takes what its globals held for lost.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // Settings and menu entries must not reach the home folder of whoever runs the tests.
    const df::TemporaryFolder home;
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);

    const df::Application application(argc, argv, "KELVOR");
    QApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(FailOnDefects);
    return RUN_ALL_TESTS();
}
