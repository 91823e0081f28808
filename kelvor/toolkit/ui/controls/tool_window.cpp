/*
 * Gives a dialog its F1 help and a placement that lasts. A derived constructor calls
 * TakeStoredPlacement once its layout stands, and done writes the placement back.
 */
#include "kelvor/toolkit/ui/controls/tool_window.h"

#include <QShortcut>

#include "common/desktop/help.h"
#include "common/desktop/messages.h"

namespace df::kelvor {

ToolWindow::ToolWindow(const QString& title, Settings& settings, Placement placement, QWidget* owner)
    : QDialog(owner), settings_(settings), placement_(placement) {
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            Command(this, &ToolWindow::SpeedButtonHelpClick));
}

void ToolWindow::TakeStoredPlacement() {
    RestorePlacement(*this, settings_, placement_);
}

// Accepting, rejecting and closing a visible dialog lead here, so the placement is stored in each
// case.
void ToolWindow::done(int result) {
    StorePlacement(*this, settings_, placement_);
    QDialog::done(result);
}

void ToolWindow::SpeedButtonHelpClick() {
    ShowHelp(this, HelpTopic());
}

}  // namespace df::kelvor
