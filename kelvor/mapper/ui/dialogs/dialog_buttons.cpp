/*
 * Builds a standard button box whose signals end the dialog or show its help. Accept and reject
 * are virtual, so OK and Cancel reach the dialog's own overrides.
 */
#include "kelvor/mapper/ui/dialogs/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "common/desktop/help.h"
#include "common/desktop/messages.h"

namespace df::kelvor {

QWidget* MakeDialogButtons(QDialog* dialog, const char* help_topic) {
    auto* row = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    row->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    row->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    row->button(QDialogButtonBox::Help)->setObjectName("BNHelp");
    row->button(QDialogButtonBox::Help)->setShortcut(Qt::Key_F1);
    QObject::connect(row, &QDialogButtonBox::accepted, dialog, Command(dialog, &QDialog::accept));
    QObject::connect(row, &QDialogButtonBox::rejected, dialog, Command(dialog, &QDialog::reject));
    // The lambda copies the pointer and not the text, so help_topic must live as long as the
    // dialog, as a string literal does.
    QObject::connect(row, &QDialogButtonBox::helpRequested, dialog,
                     Command(dialog, [=] { ShowHelp(dialog, help_topic); }));
    return row;
}

}  // namespace df::kelvor
