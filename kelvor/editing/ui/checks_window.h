#pragma once

#include <QDialog>

#include "kelvor/editing/checks.h"

class QListWidget;
class QPushButton;

namespace df::kelvor {

// Lists the report of the consistency checks. Goto accepts the dialog.
class TChecksWindow : public QDialog {
public:
    TChecksWindow(std::vector<ReportLine> report, QWidget* owner);

    // What the chosen line is about.
    std::optional<FaultyItem> ChosenItem() const;

private:
    std::vector<ReportLine> report_;
    QListWidget* LBChecks;
    QPushButton* BNGoto;
};

}  // namespace df::kelvor
