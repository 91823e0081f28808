#include "common/desktop/messages.h"

#include <QApplication>
#include <QMessageBox>

#include "common/base/error.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

int ShowBox(QWidget* owner, QMessageBox::Icon icon, std::string_view caption, std::string_view text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, caption.empty() ? QApplication::applicationName() : FromMessage(caption),
                    FromMessage(text).remove('\r'), buttons,
                    owner != nullptr && owner->window()->isVisible() ? owner->window() : QApplication::activeWindow());
    // The text may quote a file, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    const ScopedCursor arrow(Qt::ArrowCursor);
    return box.exec();
}

}  // namespace

void MessageBoxes::Inform(std::string_view caption, std::string_view text) {
    ShowBox(owner_, QMessageBox::Information, caption, text);
}

void MessageBoxes::Warn(std::string_view caption, std::string_view text) {
    ShowBox(owner_, QMessageBox::Warning, caption, text);
}

void MessageBoxes::Fail(std::string_view caption, std::string_view text) {
    ShowBox(owner_, QMessageBox::Critical, caption, text);
}

bool MessageBoxes::Confirm(std::string_view caption, std::string_view text) {
    return ShowBox(owner_, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer MessageBoxes::Ask(std::string_view caption, std::string_view text) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (ShowBox(owner_, QMessageBox::Question, caption, text, buttons)) {
        case QMessageBox::Yes: return Answer::kYes;
        case QMessageBox::No: return Answer::kNo;
        default: return Answer::kCancel;
    }
}

bool ReportErrors(QWidget* owner, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Error& error) {
        MessageBoxes(owner).Warn(error.Caption(), error.what());
    } catch (const std::exception& error) {
        MessageBoxes(owner).Fail({}, error.what());
    }
    return false;
}

}  // namespace df
