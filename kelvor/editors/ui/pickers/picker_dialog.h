#pragma once

#include <QDialog>

class QVBoxLayout;

namespace df::kelvor {

class ButtonBar;

// What the small pickers share: a button bar above their list, Enter or F2 to commit and Esc to roll back.
// A picker is made for one showing, so nothing of an earlier one can come back from it.
class PickerDialog : public QDialog {
protected:
    PickerDialog(QWidget* owner, const QString& caption);

    void AddCommitAndRollback();
    // The button at the right end of the bar, and F1.
    void AddHelp();

    ButtonBar* bar_;
    QVBoxLayout* body_;
};

}  // namespace df::kelvor
