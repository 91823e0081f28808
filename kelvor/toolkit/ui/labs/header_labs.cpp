/*
 * Two tabs that show and change header values of the selected DELT or FME. Lab::Enter calls
 * Prepare, which clears the fields, enables the groups if there is a file and loads its values.
 * Get reads them again over what was typed, and Apply writes the fields to the file. The handlers
 * ask for File() at the click, so they follow the selection.
 */
#include "kelvor/toolkit/ui/labs/header_labs.h"

#include <QBoxLayout>

#include "kelvor/toolkit/convert/header_patches.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/toolkit/ui/controls/point_edit.h"

namespace df::kelvor {

DeltLab::DeltLab()
    : Lab({".dlt", "klvtkt_help_labdelt", "DELTLabDELTName", "Current DELT", "Select a DELT in View/Convert !"}),
      offsets_(new PointEdit("DELTLab%1Offset", PointEdit::Width::k16Bits, "Offset", "KELVOR Toolkit - DELT Offsets")) {
    // Value throws before DELTSetOffsets is entered, so an invalid entry leaves the file as it
    // was.
    const auto apply = [this] { DELTSetOffsets(File(), offsets_->Value()); };
    group_ =
        NewGroup("Set Offsets", {offsets_, OnClick(NewButton("DELTLabGetOffsets", "&Get"), this, &DeltLab::GetClick),
                                 OnClick(NewButton("DELTLabApplyOffsets", "&Apply"), this, apply)});
    Column().addWidget(group_);
    Column().addStretch();
}

void DeltLab::Prepare() {
    // Cleared first, so the numbers of the previous file do not linger when there is no file or
    // reading fails.
    offsets_->Clear();
    group_->setEnabled(!File().empty());
    if (!File().empty()) GetClick();
}

void DeltLab::GetClick() {
    offsets_->SetValue(DELTGetOffsets(File()));
}

FmeLab::FmeLab()
    : Lab({".fme", "klvtkt_help_labfme", "FMELabFMEName", "Current FME", "Select a FME in View/Convert !"}),
      insertion_(new PointEdit("FMELab%1Insert", PointEdit::Width::k32Bits, "Insertion point",
                               "KELVOR Toolkit - FME Inserts")) {
    // Takes a member function or a lambda as handler and puts "FMELab" before the name, so "Flip"
    // becomes "FMELabFlip".
    const auto button = [this](const QString& name, const QString& caption, auto handler) -> QWidget* {
        return OnClick(NewButton("FMELab" + name, caption), this, handler);
    };
    const auto apply = [this] { FMESetInserts(File(), insertion_->Value()); };
    // Both compression buttons share this handler, which shows a message and leaves the file
    // alone.
    const auto refuse = [this] { SayNotImplemented(this); };
    groups_ = {
        NewGroup("Set Insertion Point", {insertion_, button("GetInserts", "&Get", &FmeLab::GetClick),
                                         button("ApplyInserts", "&Apply", apply)}),
        NewGroup("Set Flip", {button("Flip", "&Flip", [this] { SetFlip(true); }),
                              button("UnFlip", "U&nFlip", [this] { SetFlip(false); })}),
        NewGroup("Set Compress",
                 {button("Compress", "&Compress", refuse), button("Uncompress", "&Uncompress", refuse)}),
    };
    // The frames stand in the order of groups_, which Prepare also uses to switch them together.
    for (QWidget* group : groups_) Column().addWidget(group);
    Column().addStretch();
}

void FmeLab::Prepare() {
    insertion_->Clear();
    for (QWidget* group : groups_) group->setEnabled(!File().empty());
    if (!File().empty()) GetClick();
}

void FmeLab::GetClick() {
    insertion_->SetValue(FMEGetInserts(File()));
}

// Passes on the wanted state and does not toggle, so a second click on Flip asks for the same
// again.
void FmeLab::SetFlip(bool flip) {
    MessageBoxes boxes(this);
    FMESetFlip(File(), flip, boxes);
}

}  // namespace df::kelvor
