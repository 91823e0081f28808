#pragma once

#include <QRect>

#include <string_view>

#include "kelvor/workspace/settings.h"

class QWidget;

// The section "WINDOWS" of the settings file.
namespace df::kelvor {

struct Placement {
    std::string_view short_name;
    QRect fallback;  // without a size for a window that keeps only its position
};

// The window is kept on the screen, and is never smaller than its layout needs.
void RestorePlacement(QWidget& window, const Settings& settings, const Placement& placement);

// A settings file that cannot be written was reported at start-up, and is passed over here.
void StorePlacement(const QWidget& window, const Settings& settings, const Placement& placement);

// The property editors' key "T".
bool StoredStayOnTop(const Settings& settings, const Placement& placement);
void StoreStayOnTop(const Settings& settings, const Placement& placement, bool on_top);

}  // namespace df::kelvor
