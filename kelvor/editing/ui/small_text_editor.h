#pragma once

#include <QDialog>

#include "common/base/paths.h"

class QPlainTextEdit;

namespace df::kelvor {

// Edits one of the project's small text files as a whole.
class TSmallTextEditor : public QDialog {
public:
    // A file that does not exist yet starts empty; one that cannot be read is an error.
    TSmallTextEditor(const Path& file, QWidget* owner);

private:
    void SpeedButtonCOmmitClick();
    void SpeedButtonFontClick();

    Path file_;
    QPlainTextEdit* Memo;
};

}  // namespace df::kelvor
