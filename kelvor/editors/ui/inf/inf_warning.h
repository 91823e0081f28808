#pragma once

#include <QDialog>

#include <vector>

#include "kelvor/editors/inf/inf_text.h"

namespace df::kelvor {

// Shows a line that lacked something beside what it was replaced by.
class TINFWarning : public QDialog {
public:
    TINFWarning(QWidget* owner, const DubiousLine& line);
};

// One modal warning for each.
void WarnOfDubiousLines(QWidget* owner, const std::vector<DubiousLine>& lines);

}  // namespace df::kelvor
