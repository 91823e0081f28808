/*
 * Shows three radio buttons and a number box that can be edited only while the third button is
 * checked. Chosen reports the checked button, and GivenCount reads the number box whatever the
 * choice, so its number counts only together with Source::kGiven.
 */
#include "kelvor/editors/ui/inf/item_count_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

#include "kelvor/editors/ui/spin_boxes.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

TNumITEMS::TNumITEMS(QWidget* owner)
    : QDialog(owner),
      RG_NumITEMS("RG_NumITEMS", {},
                  {"Use loaded and modified value", "Save and reparse to be sure", "Use the following value"}, this),
      SENumITEMS(SteppedSpinBox("SENumITEMS", {.highest = 999}, this)) {
    setWindowTitle("ITEMS (number of items:)");
    SENumITEMS->setEnabled(false);
    SENumITEMS->setAccelerated(true);
    RG_NumITEMS.box->layout()->addWidget(SENumITEMS);
    connect(RG_NumITEMS.buttons, &QButtonGroup::idToggled, this,
            [this] { SENumITEMS->setEnabled(Chosen() == Source::kGiven); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RG_NumITEMS.box);
    layout->addWidget(OkAndCancel(this, "OKBtn", "CancelBtn"));
    layout->addWidget(NewHintPanel(this));
}

// The button id is cast directly, so the captions in the constructor must keep the order of
// Source: the third one, id 2, is kGiven.
TNumITEMS::Source TNumITEMS::Chosen() const {
    return static_cast<Source>(RG_NumITEMS.buttons->checkedId());
}

int TNumITEMS::GivenCount() const {
    return SENumITEMS->value();
}

}  // namespace df::kelvor
