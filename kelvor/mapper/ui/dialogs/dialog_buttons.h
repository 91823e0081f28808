#pragma once

class QDialog;
class QWidget;

namespace df::kelvor {

// The row of OK, Cancel and Help at the foot of a dialog. F1 opens the topic as well.
QWidget* MakeDialogButtons(QDialog* dialog, const char* help_topic);

}  // namespace df::kelvor
