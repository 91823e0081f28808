/*
 * Shows help on the edit mode, on a command or on whatever is clicked next. All of these but the
 * About box end in WinHelp, which turns a command number into a help context. For the next click,
 * an event filter on the whole application waits for one click or key, then removes and deletes
 * itself.
 */
#include "skarn/app/ui/help_commands.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include "common/desktop/cursors.h"
#include "common/desktop/help.h"
#include "common/desktop/messages.h"
#include "skarn/app/ui/about_dialog.h"

namespace df::skarn {
namespace {

// Added to a command's number, so that command 0x20 would have the context 0x10020.
constexpr unsigned kCommandContexts = 0x10000;

// In the order of EditMode.
constexpr CommandId kModeCommands[] = {ID_VIEW_SECTOR, ID_VIEW_WALL, ID_VIEW_VERTEX, ID_VIEW_OBJECT,
                                       ID_VIEW_PERSPECTIVE};

CommandId TopicOfFrame(const CMainFrame& frame) {
    const CSkarnDoc* document = frame.ActiveDocument();
    return document != nullptr ? kModeCommands[static_cast<int>(document->m_nEditMode)] : ID_HELP_INDEX;
}

void WinHelp(CMainFrame& frame, unsigned command) {
    HelpViewer* viewer = ShowHelp(&frame, kCommandContexts + command);
    const QRect main = frame.geometry();
    // A main window of 1000 by 800 at (0, 0) puts the help at (100, 80) with 800 by 640; a small
    // one still gives it 480 by 400.
    viewer->setGeometry(
        QRect(main.topLeft() + QPoint(main.width(), main.height()) / 10, (main.size() * 0.8).expandedTo({480, 400})));
}

// Takes the next click for itself, unless that only opens a menu. A key ends it.
class ContextHelp : public QObject {
public:
    explicit ContextHelp(CMainFrame& frame) : QObject(&frame), frame_(frame) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut || event->type() == QEvent::KeyPress) {
            End();
            return true;
        }
        // An application-wide filter also sees events of objects that are not widgets, such as
        // native windows. They pass, and the click is caught when it reaches a widget.
        if (!watched->isWidgetType()) return false;
        if (event->type() != QEvent::MouseButtonPress || qobject_cast<QMenuBar*>(watched) != nullptr) return false;

        const QAction* action = nullptr;
        if (const auto* menu = qobject_cast<QMenu*>(watched)) {
            action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // An empty spot or the entry of a submenu settles nothing yet, so the click goes on
            // and the filter stays.
            if (action == nullptr || action->menu() != nullptr) return false;
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        } else if (const auto* button = qobject_cast<QToolButton*>(watched)) {
            action = button->defaultAction();
        }
        End();
        // Without an action, as after a click on a plain window, the topic is that of the edit
        // mode.
        ReportErrors(&frame_,
                     [&] { WinHelp(frame_, action != nullptr ? action->data().toUInt() : TopicOfFrame(frame_)); });
        return true;
    }

private:
    void End() {
        qApp->removeEventFilter(this);
        // Not a plain delete, because eventFilter still uses frame_ after End.
        deleteLater();
    }

    CMainFrame& frame_;
    ScopedCursor cursor_{Qt::WhatsThisCursor};
};

}  // namespace

CommandMap HelpCommands(CMainFrame& frame) {
    // None of these has an enable rule, so they also work without a document.
    return {
        {ID_HELP_INDEX, [&frame] { WinHelp(frame, ID_HELP_INDEX); }},
        {ID_HELP, [&frame] { WinHelp(frame, TopicOfFrame(frame)); }},
        {ID_CONTEXT_HELP, [&frame] { new ContextHelp(frame); }},
        {ID_APP_ABOUT, [&frame] { CAboutDlg(CAboutDlg::kOnRequest, &frame).exec(); }},
    };
}

}  // namespace df::skarn
