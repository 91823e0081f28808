#pragma once

#include <QDialog>

#include "common/base/paths.h"
#include "common/base/text.h"

namespace df::kelvor {

// What the viewer found in the header of the file last displayed.
class TTktInfoWindow : public QDialog {
public:
    TTktInfoWindow(const Path& file, const Lines& info, QWidget* owner);
};

}  // namespace df::kelvor
