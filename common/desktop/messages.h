#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "common/base/prompter.h"

class QWidget;

namespace df {

// Message boxes over a window, or over the active one when that is null.
class MessageBoxes : public Prompter {
public:
    explicit MessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}

    void Inform(std::string_view caption, std::string_view text) override;
    void Warn(std::string_view caption, std::string_view text) override;
    bool Confirm(std::string_view caption, std::string_view text) override;
    Answer Ask(std::string_view caption, std::string_view text) override;
    // With the stop icon.
    void Fail(std::string_view caption, std::string_view text);

private:
    QWidget* owner_;
};

// A warning of something that ended in the background, and so may come while the user types into another window. It
// comes up over the owner's window without taking the keyboard, so that no key meant for that window closes it unread,
// and it stays until the user closes it. It does not wait.
void WarnWithoutKeyboard(QWidget* owner, std::string_view caption, std::string_view text);

// Runs the action and shows the exception that ends it, if one does; returns whether it ran to its end.
// This is the one place where errors become message boxes.
bool ReportErrors(QWidget* owner, const std::function<void()>& action);

// A handler made fit for a signal, since Qt must not see exceptions:
//     connect(button, &QPushButton::clicked, this, Command(this, &TMapWindow::SpeedButtonSaveClick));
// The handler is a member function or a lambda, without parameters.
template <typename Window, typename Handler>
auto Command(Window* window, Handler handler) {
    return [window, handler = std::move(handler)] {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            ReportErrors(window, [&] { (window->*handler)(); });
        } else {
            ReportErrors(window, handler);
        }
    };
}

}  // namespace df
