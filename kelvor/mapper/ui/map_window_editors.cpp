/*
 * Creates the property editors and the INF window for the map window and connects their signals to
 * its repaint, focus and status handlers. MakeEditors must run before the other methods here,
 * since they use the two pointers it sets without a check. Both windows work on the map window's
 * own workspace_.
 */
#include "kelvor/editors/ui/inf/inf_window.h"
#include "kelvor/editors/ui/properties/property_editor.h"
#include "kelvor/editors/ui/properties/property_editors.h"
#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {

void TMapWindow::MakeEditors() {
    editors_ = new PropertyEditors(workspace_, this);
    connect(editors_, &PropertyEditors::MapChanged, this, Command(this, &TMapWindow::RepaintMap));
    connect(editors_, &PropertyEditors::Finished, this, &TMapWindow::ReturnToMap);
    connect(editors_, &PropertyEditors::StatusText, this, &TMapWindow::ShowStatus);

    INFWindow = new TINFWindow(workspace_, this);
    connect(INFWindow, &TINFWindow::LevelChanged, this, Command(this, &TMapWindow::ShowChanges));
    connect(INFWindow, &TINFWindow::AboutWanted, this, Command(this, &TMapWindow::SpeedButtonAboutClick));
}

void TMapWindow::PrepareEditorsForLevel() {
    editors_->SetEditorRowLabels();
}

void TMapWindow::ShowModeEditor() {
    editors_->ShowForMode();
}

void TMapWindow::FillEditor() {
    editors_->OfMode().Fill();
}

void TMapWindow::FocusEditor() {
    editors_->OfMode().FocusFirstRow();
}

void TMapWindow::HideEditors() {
    editors_->HideAll();
}

void TMapWindow::ShowINFEditor() {
    INFWindow->EditLevelINF();
}

bool TMapWindow::EditorsMayClose() {
    // A hidden INF window counts as closed. A visible one can refuse the close, and LeaveLevel
    // then keeps the level open.
    return !INFWindow->isVisible() || INFWindow->close();
}

}  // namespace df::kelvor
