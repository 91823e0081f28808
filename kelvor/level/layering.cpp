/*
 * Finds the sector that holds an object by height, layer and position, and stores it in the
 * object. The batch routines run this over the objects whose sector is kNone and leave those that
 * already have one alone.
 */
#include "kelvor/level/layering.h"

#include <set>

#include "kelvor/level/queries.h"

namespace df::kelvor {

// Only the layers in use are searched: LayerMin and LayerMax may lie thousands apart.
std::optional<int> FindObjectSector(const Level& level, int object) {
    const TOB* placed = ItemAt(level.ObjectList, object);
    if (placed == nullptr) return std::nullopt;
    const auto encloses = [&](const TSECTOR& sector) {
        return sector.FloorAlt <= placed->Y && placed->Y <= sector.CeilingAlt;
    };

    // The set drops duplicates and runs in ascending order, which makes the lowest fitting layer
    // win.
    std::set<int> layers;
    for (const TSECTOR& sector : level.SectorList) {
        if (encloses(sector)) layers.insert(sector.Layer);
    }
    for (const int layer : layers) {
        const std::optional<int> sector = GetNearestSC(level, layer, placed->X, placed->Z);
        // The nearest sector is asked for by X and Z alone, so its heights must be checked again:
        // the layer may have qualified through a different sector.
        if (sector && encloses(level.SectorList[*sector])) return sector;
    }
    return std::nullopt;
}

bool LayerObject(Level& level, int object) {
    const std::optional<int> sector = FindObjectSector(level, object);
    if (!sector) return false;
    level.ObjectList[object].Sec = *sector;
    level.Modified = true;
    return true;
}

void LayerUnplacedObjects(Level& level) {
    Progress unseen;
    LayerObjects(level, unseen);
}

void LayerObjects(Level& level, Progress& progress) {
    const ProgressJob job(progress, "Layering OBJECTS");
    progress.Step("Layering ...", CountOf(level.ObjectList));
    for (int object = 0; object < CountOf(level.ObjectList); ++object) {
        // An object that no sector holds keeps kNone, so a later run tries it again.
        if (level.ObjectList[object].Sec == kNone) LayerObject(level, object);
        progress.Advance();
    }
}

}  // namespace df::kelvor
