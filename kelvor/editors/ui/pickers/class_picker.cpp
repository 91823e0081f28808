/*
 * Lists the names in kObjectClasses and returns the class whose row is current. Rows are added in
 * table order and not sorted, so a row number is also an index into the table.
 */
#include "kelvor/editors/ui/pickers/class_picker.h"

#include <QListWidget>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/workspace/ui/dialog_buttons.h"
#include "kelvor/workspace/ui/placement.h"

namespace df::kelvor {
namespace {

constexpr Placement kPlacement{"OBClass Select", QRect(0, 72, 0, 0)};

}  // namespace

TOBClassWindow::TOBClassWindow(QWidget* owner, const Settings& settings, const ObjectClass& preset)
    : PickerDialog(owner, "OB Class"), LBClass(Named<QListWidget>("LBClass", this)) {
    bar_->addWidget(OkAndCancel(this, "OKBtn", "CancelBtn"));
    AddHelp();

    LBClass->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (const ObjectClass& listed : kObjectClasses) {
        LBClass->addItem(FromLatin1(listed.name));
        // The row just added is the last one. Making the preset current means that accepting
        // without a click returns the same class.
        if (listed.name == preset.name) LBClass->setCurrentRow(LBClass->count() - 1);
    }
    LBClass->setFocus();
    body_->addWidget(LBClass);

    RestorePlacement(*this, settings, kPlacement);
    // The signal comes after both OK and Cancel, so the placement is kept either way. The settings
    // are held by reference and must outlive the dialog.
    connect(this, &QDialog::finished, this, [this, &settings] { StorePlacement(*this, settings, kPlacement); });
}

const ObjectClass& TOBClassWindow::PickedClass() const {
    return kObjectClasses[LBClass->currentRow()];
}

}  // namespace df::kelvor
