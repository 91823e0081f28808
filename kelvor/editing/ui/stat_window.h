#pragma once

#include <QDialog>

#include "kelvor/level/level.h"

namespace df::kelvor {

// The state of the system, and the size of the level if one is open.
class TStatWindow : public QDialog {
public:
    TStatWindow(const Level& level, QWidget* owner);
};

}  // namespace df::kelvor
