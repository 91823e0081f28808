#pragma once

#include <optional>

#include "kelvor/editors/ui/pickers/picker_dialog.h"

class QListWidget;

namespace df::kelvor {

// The difficulty values of an object, with the game's difficulties at which each is present.
class TDIFFEditor : public PickerDialog {
public:
    TDIFFEditor(QWidget* owner, std::optional<int> diff);

    std::optional<int> PickedDiff() const;

private:
    QListWidget* RGDiff;
};

}  // namespace df::kelvor
