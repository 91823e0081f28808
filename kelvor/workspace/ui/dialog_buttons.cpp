/*
 * Builds the button row of a dialog and ties its buttons to accepting, rejecting and help. The row
 * with Help extends the plain one, so both close the dialog through the same connections.
 */
#include "kelvor/workspace/ui/dialog_buttons.h"

#include <QDialog>
#include <QPushButton>

#include "common/desktop/help.h"
#include "common/desktop/messages.h"

namespace df::kelvor {

QDialogButtonBox* OkAndCancel(QDialog* dialog, const QString& ok_name, const QString& cancel_name) {
    // The dialog is the parent and deletes the row with itself, so callers must not delete it.
    auto* row = new QDialogButtonBox(dialog);
    row->addButton(QDialogButtonBox::Ok)->setObjectName(ok_name);
    if (!cancel_name.isEmpty()) row->addButton(QDialogButtonBox::Cancel)->setObjectName(cancel_name);
    QObject::connect(row, &QDialogButtonBox::accepted, dialog, Command(dialog, &QDialog::accept));
    QObject::connect(row, &QDialogButtonBox::rejected, dialog, Command(dialog, &QDialog::reject));
    return row;
}

QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const char* help_topic, const QString& ok_name,
                                    const QString& help_name) {
    QDialogButtonBox* row = OkAndCancel(dialog, ok_name, "CancelBtn");
    QPushButton* help = row->addButton(QDialogButtonBox::Help);
    help->setObjectName(help_name);
    help->setShortcut(Qt::Key_F1);
    // The lambda copies the pointer to the topic, not its text, so the string must live as long as
    // the dialog; a literal does.
    QObject::connect(help, &QPushButton::clicked, dialog, Command(dialog, [=] { ShowHelp(dialog, help_topic); }));
    return row;
}

}  // namespace df::kelvor
