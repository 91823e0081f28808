/*
 * Sets up the common frame of the pickers: the bar on top, the body below it, and keys that accept
 * or reject. Derived constructors add their buttons to bar_ and their list to body_, in the order
 * in which these are to appear.
 */
#include "kelvor/editors/ui/pickers/picker_dialog.h"

#include "common/desktop/help.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/workspace/ui/key_actions.h"

namespace df::kelvor {

PickerDialog::PickerDialog(QWidget* owner, const QString& caption)
    : QDialog(owner), bar_(new ButtonBar(this)), body_(new QVBoxLayout(this)) {
    setWindowTitle(caption);
    body_->setContentsMargins(4, 4, 4, 4);
    body_->addLayout(bar_);
    const auto commit = [this] { accept(); };
    ActOnKeyRelease(this, {{Qt::Key_Return, commit}, {Qt::Key_F2, commit}, {Qt::Key_Escape, [this] { reject(); }}});
}

void PickerDialog::AddCommitAndRollback() {
    bar_->AddIconButton("SBCommit", "commit", "Commit|Accept changes made", [this] { accept(); });
    bar_->AddIconButton("SBRollback", "rollback", "Rollback|Forget changes made", [this] { reject(); });
}

// The stretch pushes the button to the right, so this is called after the other contents of the
// bar are added.
void PickerDialog::AddHelp() {
    const auto help = [this] { ShowHelp(this, "kelvor_help_secondary"); };
    bar_->addStretch();
    bar_->AddIconButton("SBHelp", "help", "Help", help);
    ActOnKeyRelease(this, {{Qt::Key_F1, help}});
}

}  // namespace df::kelvor
