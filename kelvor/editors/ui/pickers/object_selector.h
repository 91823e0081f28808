#pragma once

#include <string>

#include "kelvor/editors/ui/pickers/picker_dialog.h"
#include "kelvor/workspace/settings.h"

class QComboBox;
class QListWidget;

namespace df::kelvor {

// The objects of the data folder's lists, by category.
class TOBSelector : public PickerDialog {
public:
    TOBSelector(QWidget* owner, const Settings& settings);

    // Empty when no line is selected.
    std::string PickedObjectFile() const;

private:
    void CBCategoriesChange();

    const Settings& settings_;
    QComboBox* CBCategories;
    QListWidget* LBObjects;
};

}  // namespace df::kelvor
