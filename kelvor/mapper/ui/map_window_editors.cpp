#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {

void TMapWindow::PrepareEditorsForLevel() {}

void TMapWindow::ShowModeEditor() {}

void TMapWindow::FillEditor() {}

void TMapWindow::FocusEditor() {}

void TMapWindow::HideEditors() {}

void TMapWindow::ShowINFEditor() {}

bool TMapWindow::EditorsMayClose() {
    return true;
}

}  // namespace df::kelvor
