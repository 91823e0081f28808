#include "common/desktop/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <memory>

#include "common/base/error.h"
#include "common/desktop/cursors.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

// The frame's icon and its three buttons, with the gaps around them, take about five squares of a title bar's height.
constexpr int kTitleBarSquares = 5;

// A box is only as wide as its text, and the window manager cuts a caption that does not fit beside the frame's
// buttons. Qt knows the title font only when the desktop's theme names it, and title bars are mostly drawn in bold.
void MakeRoomForCaption(QMessageBox& box) {
    QFont title = QApplication::font("QTitleBar");
    title.setBold(true);
    const int squares = kTitleBarSquares * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + squares;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const int room = std::min(needed, box.screen()->availableGeometry().width()) - grid->contentsMargins().left() -
                     grid->contentsMargins().right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

std::unique_ptr<QMessageBox> MakeBox(QWidget* parent, QMessageBox::Icon icon, std::string_view caption,
                                     std::string_view text, QMessageBox::StandardButtons buttons) {
    auto box =
        std::make_unique<QMessageBox>(icon, caption.empty() ? QApplication::applicationName() : FromMessage(caption),
                                      FromMessage(text).remove('\r'), buttons, parent);
    // The text may quote a file, which must not be taken for markup.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    MakeRoomForCaption(*box);
    return box;
}

int ShowBox(QWidget* owner, QMessageBox::Icon icon, std::string_view caption, std::string_view text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    const std::unique_ptr<QMessageBox> box =
        MakeBox(owner != nullptr && owner->window()->isVisible() ? owner->window() : QApplication::activeWindow(), icon,
                caption, text, buttons);
    const ScopedCursor arrow(Qt::ArrowCursor);
    return box->exec();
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

// Its parent is the owner's main window, never a dialog that is open just now, which would take the warning with it
// when it closes.
void WarnWithoutKeyboard(QWidget* owner, std::string_view caption, std::string_view text) {
    QMessageBox* box =
        MakeBox(owner != nullptr ? owner->window() : nullptr, QMessageBox::Warning, caption, text, QMessageBox::Ok)
            .release();
    // A box is made modal, and would block the very windows that the keys are meant for.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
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
