#pragma once

#include <cstdint>

#include "kelvor/editors/ui/pickers/picker_dialog.h"
#include "kelvor/workspace/settings.h"

class QListWidget;

namespace df::kelvor {

// A flag word as a list of named bits. Bits that the list does not name come back cleared.
class TFlagEditor : public PickerDialog {
public:
    TFlagEditor(QWidget* owner, const Settings& settings, const QString& title, const Lines& bit_names,
                std::int32_t value);

    std::int32_t FlagPickValue() const;

private:
    QListWidget* LBFlags;
};

}  // namespace df::kelvor
