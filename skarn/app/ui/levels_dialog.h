#pragma once

#include <QDialog>

#include "common/base/text.h"

class QListWidget;

namespace df::skarn {

// Asks which level of a GOB is to be edited.
class CLevelsDlg : public QDialog {
public:
    // The index of the name; the first when the dialog is closed without OK.
    static int Choose(const Lines& level_names, QWidget* parent);

private:
    CLevelsDlg(const Lines& level_names, QWidget* parent);

    QListWidget* list_;
};

}  // namespace df::skarn
