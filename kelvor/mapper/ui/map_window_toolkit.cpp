#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {

void TMapWindow::SpeedButtonGobFMClick() {}

void TMapWindow::SpeedButtonLfdFMClick() {}

void TMapWindow::SpeedButtonTKTClick() {}

void TMapWindow::ManageContainer(const Path&) {}

}  // namespace df::kelvor
