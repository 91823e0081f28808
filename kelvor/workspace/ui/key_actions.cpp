/*
 * An event filter on the application catches chosen keys bound for the controls inside one widget
 * and runs their actions on release. A press is remembered, and only the release of that same key
 * acts.
 */
#include "kelvor/workspace/ui/key_actions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "common/desktop/messages.h"

namespace df::kelvor {
namespace {

// It watches the whole application, because controls such as a grid's cell editor come and go.
class KeyReleaseFilter : public QObject {
public:
    KeyReleaseFilter(QWidget* scope, std::vector<KeyAction> actions)
        : QObject(scope), scope_(scope), actions_(std::move(actions)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A key still down when the window loses activation is forgotten, so its release can't act
        // later.
        if (event->type() == QEvent::WindowDeactivate && receiver == scope_) pressed_ = nullptr;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto& stroke = static_cast<QKeyEvent&>(*event);
        const KeyAction* action = ActionOf(stroke);
        // Key events also pass through objects that aren't widgets, such as the native window. The
        // cast gives null for those and they go on untouched.
        if (action == nullptr || !scope_->isAncestorOf(qobject_cast<QWidget*>(receiver))) return false;
        // Repeats of a held key are swallowed without acting, so holding it runs the action once.
        if (stroke.isAutoRepeat()) return true;

        if (event->type() == QEvent::KeyPress) {
            pressed_ = action;
        } else if (std::exchange(pressed_, nullptr) == action) {
            // The pending key is already cleared when the action runs, so an action that opens a
            // dialog leaves none behind.
            ReportErrors(scope_, action->run);
        }
        return true;
    }

private:
    const KeyAction* ActionOf(const QKeyEvent& stroke) const {
        // The Enter key of the keypad carries KeypadModifier, which must not count as a held
        // modifier.
        if ((stroke.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return nullptr;
        const int key = stroke.key() == Qt::Key_Enter ? Qt::Key_Return : stroke.key();
        const auto found = std::ranges::find(actions_, key, &KeyAction::key);
        return found != actions_.end() ? &*found : nullptr;
    }

    QWidget* scope_;
    std::vector<KeyAction> actions_;
    // Points into actions_, which must not change after construction.
    const KeyAction* pressed_ = nullptr;
};

}  // namespace

void ActOnKeyRelease(QWidget* scope, std::vector<KeyAction> actions) {
    // The filter is a child of scope and is deleted with it, which also removes it from the
    // application.
    qApp->installEventFilter(new KeyReleaseFilter(scope, std::move(actions)));
}

}  // namespace df::kelvor
