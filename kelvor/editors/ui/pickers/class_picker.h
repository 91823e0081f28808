#pragma once

#include "kelvor/editors/object_data.h"
#include "kelvor/editors/ui/pickers/picker_dialog.h"

class QListWidget;

namespace df::kelvor {

// The list of the six object classes.
class TOBClassWindow : public PickerDialog {
public:
    TOBClassWindow(QWidget* owner, const Settings& settings, const ObjectClass& preset);

    const ObjectClass& PickedClass() const;

private:
    QListWidget* LBClass;
};

}  // namespace df::kelvor
