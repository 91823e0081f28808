#pragma once

#include <QDialogButtonBox>
#include <QString>

class QDialog;

// The row of buttons at the foot of a dialog.
namespace df::kelvor {

// The buttons that accept and reject a dialog, under these object names. Without a name there is no Cancel.
QDialogButtonBox* OkAndCancel(QDialog* dialog, const QString& ok_name, const QString& cancel_name = {});

// OK, Cancel and Help. F1 opens the topic as well.
QDialogButtonBox* MakeDialogButtons(QDialog* dialog, const char* help_topic, const QString& ok_name = "OKBtn",
                                    const QString& help_name = "BNHelp");

}  // namespace df::kelvor
