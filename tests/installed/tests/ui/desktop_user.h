#pragma once

#include <QImage>
#include <QProcess>

#include <functional>
#include <string>

#include "common/base/paths.h"
#include "common/base/text.h"

// Someone at the keyboard and mouse of the display, who knows other programs only by what they show.
// Whatever does not happen in time throws.
namespace df {

void WaitUntil(const std::string& what, const std::function<bool()>& condition);

// Until the window with the keyboard has these words in its title.
void WaitForWindow(const std::string& words);

// Keys by their X names, as "alt+w" or "Return".
void Press(const Lines& keys);
void TypeText(const std::string& text);
void ClickInWindow(QPoint place);
void ClickOnScreen(QPoint place);
void ControlClickOnScreen(QPoint place);
QImage Screenshot();

// A program that is killed if the test ends before it does.
class RunningProgram {
public:
    explicit RunningProgram(const Path& program, const QStringList& arguments = {});
    ~RunningProgram();

    // The exit status; negative after a crash.
    int WaitForExit();

private:
    QProcess process_;
};

}  // namespace df
