#pragma once

#include <QDialog>

#include <string>

#include "kelvor/level/level.h"

class QListWidget;

namespace df::kelvor {

// Lets the user pick the name of a sector.
class TFindWindow : public QDialog {
public:
    TFindWindow(const Level& level, QWidget* owner);

    // Empty when the window was cancelled, or had no name to offer.
    std::string FindSectorName() const;

private:
    QListWidget* LBSectorNames;
};

}  // namespace df::kelvor
