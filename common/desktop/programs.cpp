#include "common/desktop/programs.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "common/base/error.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

Error CannotStart(const Path& program) {
    return Error("Cannot start " + program.string());
}

}  // namespace

Path FindProgram(const Path& program, const Path& folder) {
    if (const std::optional<Path> file = FindFile(folder / program)) return std::filesystem::absolute(*file);
    const QString found = program.has_parent_path() ? QString() : QStandardPaths::findExecutable(FromPath(program));
    if (found.isEmpty()) throw CannotStart(program);
    return ToPath(found);
}

void StartProgram(const Path& program, const QStringList& arguments, const Path& folder) {
    if (!QProcess::startDetached(FromPath(FindProgram(program, folder)), arguments, FromPath(folder))) {
        throw CannotStart(program);
    }
}

void OpenWithDesktop(const Path& file) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(std::filesystem::absolute(file))))) {
        throw Error("Cannot start a program to open " + file.string());
    }
}

}  // namespace df
