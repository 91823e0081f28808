#include "common/desktop/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "common/desktop/text_file_window.h"

namespace df {
namespace {

// The desktop's opener; it ends with a status other than 0 when no program took the file.
constexpr const char* kOpener = "xdg-open";

Error CannotStart(const Path& program) {
    return Error("Cannot start " + program.string());
}

// The exit status, or none when the program was killed.
using Ending = std::function<void(std::optional<int> status)>;

// Starts the program and watches it through a descriptor of its own until it ends; false when it cannot start. Unlike
// a QProcess, it is not killed when we end first: a conversion goes on after the editor is closed. It reads nothing,
// and writes where we write.
bool StartWatched(const Path& program, const QStringList& arguments, const Path& folder, Ending ended) {
    std::vector<std::string> words = {program.string()};
    for (const QString& argument : arguments) words.push_back(ToPath(argument).string());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return false;

    const int watch = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    // A kernel that cannot give the descriptor leaves the program to run unwatched.
    if (watch < 0) return true;
    auto* notifier = new QSocketNotifier(watch, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [=, ended = std::move(ended)] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        close(watch);
        int status = 0;
        waitpid(child, &status, 0);
        ended(WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt);
    });
    return true;
}

void ShowWithoutDesktop(QWidget* owner, const Path& file, const std::string& caption) {
    ReportErrors(owner, [&] {
        if (!QMimeDatabase().mimeTypeForFile(FromPath(file)).inherits("text/plain")) {
            throw Error("The desktop has no program to open\n" + file.string(), caption);
        }
        ShowTextFile(owner, file);
    });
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

void StartProgram(const Path& program, const QStringList& arguments, const Path& folder, Ending ended) {
    const auto report = [ended = std::move(ended)](std::optional<int> status) {
        ReportErrors(nullptr, [&] { ended(status); });
    };
    if (!StartWatched(FindProgram(program, folder), arguments, folder, report)) throw CannotStart(program);
}

void OpenWithDesktop(QWidget* owner, const Path& file, std::string_view caption) {
    const Path absolute = std::filesystem::absolute(file);
    const auto report = [owner = QPointer(owner), absolute, caption = std::string(caption)](std::optional<int> status) {
        if (status != 0) ShowWithoutDesktop(owner, absolute, caption);
    };
    const QString opener = QStandardPaths::findExecutable(kOpener);
    const QString url = QString::fromUtf8(QUrl::fromLocalFile(FromPath(absolute)).toEncoded());
    if (opener.isEmpty() || !StartWatched(ToPath(opener), {url}, {}, report)) report(std::nullopt);
}

}  // namespace df
