#pragma once

#include <Qt>

#include <functional>
#include <vector>

class QWidget;

namespace df::kelvor {

struct KeyAction {
    Qt::Key key;
    std::function<void()> run;
};

// Takes these keys, when no modifier is held, away from the widget and the controls in it, and acts when they are
// released. A key that went down elsewhere, such as the Esc that closed another window, does nothing.
// Qt::Key_Return stands for both Enter keys.
void ActOnKeyRelease(QWidget* scope, std::vector<KeyAction> actions);

}  // namespace df::kelvor
