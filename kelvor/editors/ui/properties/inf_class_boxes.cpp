/*
 * Keeps two linked drop-down lists in step with HighlightSC in the workspace. Fill copies the
 * classes and shows the first, CBClassClick refills the second list from the class at the given
 * index, and CBSlaCliClick turns the name shown there into a sector number. A change at any point
 * runs down the rest of this chain, so the highlight follows it.
 */
#include "kelvor/editors/ui/properties/inf_class_boxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include <utility>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/level/queries.h"

namespace df::kelvor {

InfClassBoxes::InfClassBoxes(Workspace& workspace, QFormLayout& panel, const QString& first_caption)
    : QObject(&panel),
      workspace_(workspace),
      CBClass(Named<QComboBox>("CBClass")),
      PanelSlaCli(Named<QLabel>("PanelSlaCli", first_caption)),
      CBSlaCli(Named<QComboBox>("CBSlaCli")) {
    for (QComboBox* box : {CBClass, CBSlaCli}) {
        box->setMaxVisibleItems(4);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    panel.addRow("class:", CBClass);
    panel.addRow(PanelSlaCli, CBSlaCli);
    connect(CBClass, &QComboBox::activated, this, &InfClassBoxes::CBClassClick);
    connect(CBSlaCli, &QComboBox::activated, this, &InfClassBoxes::CBSlaCliClick);
}

void InfClassBoxes::Fill(std::span<const TInfClass> classes) {
    classes_.assign(classes.begin(), classes.end());
    CBClass->clear();
    for (const TInfClass& listed : classes_)
        CBClass->addItem(FromLatin1((listed.IsElevator ? "E. " : "T. ") + listed.SubClass));
    CBClass->setEnabled(!classes_.empty());
    CBSlaCli->setEnabled(!classes_.empty());
    // Qt sends activated only when the user chooses an entry, so after a refill the chain has to
    // be started by hand.
    CBClassClick(0);
}

void InfClassBoxes::CBClassClick(int index) {
    CBSlaCli->clear();
    if (const TInfClass* shown = ItemAt(classes_, index)) {
        PanelSlaCli->setText(shown->IsElevator ? "slave:" : "client:");
        CBSlaCli->addItems(FromLatin1(shown->Slaves));
    }
    CBSlaCliClick();
}

void InfClassBoxes::CBSlaCliClick() {
    const std::string name = ToLatin1(CBSlaCli->currentText());
    // An empty name is not looked up; like a name that is not found, it gives kNone.
    const int sector = name.empty() ? kNone : FindSectorByName(workspace_.level, name).value_or(kNone);
    const int before = std::exchange(workspace_.edit.HighlightSC, sector);
    // Stays silent only if there was no highlight before and there is none now.
    if (sector != kNone || before != kNone) emit HighlightChanged();
}

}  // namespace df::kelvor
