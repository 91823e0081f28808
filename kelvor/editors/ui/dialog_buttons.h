#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace df::kelvor {

// The buttons that accept and reject a dialog, under these object names. Without a name there is no Cancel.
inline QDialogButtonBox* OkAndCancel(QDialog* dialog, const QString& ok_name, const QString& cancel_name = {}) {
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QDialogButtonBox::Ok)->setObjectName(ok_name);
    if (!cancel_name.isEmpty()) buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(cancel_name);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace df::kelvor
