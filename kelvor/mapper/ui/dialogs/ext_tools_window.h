#pragma once

#include <QDialog>

#include "kelvor/mapper/external_tools.h"

class QLineEdit;
class QListWidget;

namespace df::kelvor {

// Lists the user's own programs and starts the chosen one.
class TExtToolsWindow : public QDialog {
public:
    TExtToolsWindow(const Settings& settings, QWidget* owner);

    void accept() override;

private:
    void StartTool(int number);

    const Settings& settings_;
    ExternalTools tools_;
    QListWidget* LBExtTools;
    QLineEdit* EDParameters;
};

}  // namespace df::kelvor
