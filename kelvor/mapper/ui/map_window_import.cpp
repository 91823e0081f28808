/*
 * Creates the map selection window on the first import, keeps it for later ones, and shows the
 * level only if the import succeeds.
 */
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/wadimport/ui/map_select_window.h"

namespace df::kelvor {

void TMapWindow::ImportWADMap(const Path& wad) {
    if (MapSelectWindow == nullptr) MapSelectWindow = new TMapSelectWindow(workspace_, this);
    if (MapSelectWindow->ImportWADMap(wad, *ProgressWindow)) ShowOpenedLevel();
}

}  // namespace df::kelvor
