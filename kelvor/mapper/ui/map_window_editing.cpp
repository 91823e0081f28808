#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {

void TMapWindow::InsertItem() {}

void TMapWindow::DeleteItem() {}

void TMapWindow::ExtrudeCurrentWall() {}

void TMapWindow::AdjoinKey() {}

void TMapWindow::UnAdjoinKey() {}

void TMapWindow::PopupAdjoinClick() {}

void TMapWindow::PopupUnAdjoinClick() {}

void TMapWindow::CloseCurrentSector() {}

void TMapWindow::GoToSectorByName() {}

void TMapWindow::SpeedButtonChecksClick() {}

void TMapWindow::SpeedButtonQueryClick() {}

void TMapWindow::SpeedButtonToolsClick() {}

void TMapWindow::SpeedButtonStatClick() {}

void TMapWindow::SpeedButtonLevelClick() {}

void TMapWindow::SpeedButtonGOLClick() {}

void TMapWindow::SpeedButtonLVLClick() {}

void TMapWindow::SpeedButtonMSGClick() {}

void TMapWindow::SpeedButtonTXTClick() {}

}  // namespace df::kelvor
