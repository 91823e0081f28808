#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {

void TMapWindow::ImportWADMap(const Path&) {}

}  // namespace df::kelvor
