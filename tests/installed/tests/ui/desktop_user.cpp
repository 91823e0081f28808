/*
 * Operates another program through the X display as a user would. Keys and clicks are sent by
 * running xdotool, and the results are seen only in window titles and screenshots. Sending input
 * does not wait for the program to react, so a test needs WaitForWindow or WaitUntil between an
 * action and whatever depends on it.
 */
#include "tests/installed/tests/ui/desktop_user.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <stdexcept>

#include "common/base/numbers.h"
#include "common/desktop/qt_text.h"
#include "tests/support/process.h"

namespace df {
namespace {

// An upper limit of two minutes; a wait ends as soon as its condition holds.
constexpr int kPatienceMs = 120'000;

std::string XDo(Lines arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return std::string(Trim(RunProcess(arguments).output));
}

std::string ActiveTitle() {
    return XDo({"getactivewindow", "getwindowname"});
}

}  // namespace

// qWaitFor handles this process's events between checks, which lets WaitForExit notice that its
// QProcess has ended.
void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, kPatienceMs)) {
        throw std::runtime_error("Waited in vain for " + what + "; the active window is " + ActiveTitle());
    }
}

// Keys that come before the program has seen its window get the focus would go to the window before it.
void WaitForWindow(const std::string& words) {
    constexpr int kSettlingMs = 400;
    WaitUntil("the window " + words, [&] {
        if (!Contains(ActiveTitle(), words)) return false;
        // The title is checked again after the pause, so a window that only flashes up does not
        // count and the wait goes on.
        QTest::qWait(kSettlingMs);
        return Contains(ActiveTitle(), words);
    });
}

void Press(const Lines& keys) {
    for (const std::string& key : keys) XDo({"key", "--delay", "60", key});
}

void TypeText(const std::string& text) {
    XDo({"type", text});
}

void ClickInWindow(QPoint place) {
    // %1 is xdotool's term for the first window found, here the active one, so the place is
    // counted from that window's corner.
    XDo({"getactivewindow", "mousemove", "--window", "%1", Decimal(place.x()), Decimal(place.y())});
    XDo({"click", "1"});
}

void ClickOnScreen(QPoint place) {
    XDo({"mousemove", Decimal(place.x()), Decimal(place.y()), "click", "1"});
}

void ControlClickOnScreen(QPoint place) {
    // Ctrl stays down on the display after this xdotool has exited, so the keyup below has to
    // follow.
    XDo({"keydown", "ctrl"});
    ClickOnScreen(place);
    XDo({"keyup", "ctrl"});
}

QImage Screenshot() {
    // Window 0 stands for the whole screen, with the windows of other programs on it.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

RunningProgram::RunningProgram(const Path& program, const QStringList& arguments) {
    // The OpenGL driver leaves memory behind when it is unloaded. The editors' own tests look for leaks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any LSAN_OPTIONS inherited from the test's own environment.
    environment.insert("LSAN_OPTIONS", "detect_leaks=0");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(FromPath(program), arguments);
}

RunningProgram::~RunningProgram() {
    process_.kill();
    // kill does not wait for the process to end, and a QProcess should not be destroyed while its
    // program runs.
    process_.waitForFinished();
}

int RunningProgram::WaitForExit() {
    WaitUntil("the program's end", [&] { return process_.state() == QProcess::NotRunning; });
    // exitCode is valid only after a normal exit.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

}  // namespace df
