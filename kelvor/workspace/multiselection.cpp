/*
 * Changes the sets of multiselected sectors, walls, vertices and objects, and derives one set from
 * another. Each kind has its own set in the EditState; walls and vertices are keyed by sector and
 * number, sectors and objects by number alone. The derived set replaces what was there, and the
 * set it came from stays as it is.
 */
#include "kelvor/workspace/multiselection.h"

namespace df::kelvor {
namespace {

template <typename Key>
void Multiselect(OrderedSet<Key>& set, SelectMode mode, Key key) {
    // Toggling adds a key that is absent and removes one that is present. Any mode but these two
    // removes.
    if (mode == SelectMode::kAdd || (mode == SelectMode::kToggle && !set.Contains(key))) {
        set.Add(key);
    } else {
        set.Remove(key);
    }
}

// The member pointer picks the walls or the vertices, so one function serves both. A number for
// which ItemAt finds no sector adds nothing.
template <typename Item>
OrderedSet<SectorItem> ItemsOfSectors(const Level& level, const OrderedSet<int>& sectors,
                                      std::vector<Item> TSECTOR::*list) {
    OrderedSet<SectorItem> items;
    for (const int number : sectors) {
        const TSECTOR* sector = ItemAt(level.SectorList, number);
        for (int item = 0; sector != nullptr && item < CountOf(sector->*list); ++item) items.Add({number, item});
    }
    return items;
}

}  // namespace

void MultiselectSector(EditState& edit, int sector) {
    Multiselect(edit.SCMultis, edit.MultiselMode, sector);
}

void MultiselectWall(EditState& edit, SectorItem wall) {
    Multiselect(edit.WLMultis, edit.MultiselMode, wall);
}

void MultiselectVertex(EditState& edit, SectorItem vertex) {
    Multiselect(edit.VXMultis, edit.MultiselMode, vertex);
}

void MultiselectObject(EditState& edit, int object) {
    Multiselect(edit.OBMultis, edit.MultiselMode, object);
}

void ResetMultiselection(EditState& edit) {
    edit.SCMultis.Clear();
    edit.WLMultis.Clear();
    edit.VXMultis.Clear();
    edit.OBMultis.Clear();
}

int MultiselectionCount(const EditState& edit) {
    switch (edit.MapMode) {
        case Mode::kSectors: return CountOf(edit.SCMultis);
        case Mode::kWalls: return CountOf(edit.WLMultis);
        case Mode::kVertices: return CountOf(edit.VXMultis);
        // Objects share the return below the switch, which also gives the function a result on
        // every path.
        case Mode::kObjects: break;
    }
    return CountOf(edit.OBMultis);
}

void MultiselSectorsToWalls(const Level& level, EditState& edit) {
    edit.WLMultis = ItemsOfSectors(level, edit.SCMultis, &TSECTOR::Walls);
}

void MultiselSectorsToVertices(const Level& level, EditState& edit) {
    edit.VXMultis = ItemsOfSectors(level, edit.SCMultis, &TSECTOR::Vertices);
}

void MultiselWallsToVertices(const Level& level, EditState& edit) {
    // Needed because this set is filled in place, whereas the sector conversions above assign a
    // new one.
    edit.VXMultis.Clear();
    for (const SectorItem key : edit.WLMultis) {
        const TWALL* wall = WallAt(level, key);
        if (wall == nullptr) continue;
        for (const int vertex : {wall->LeftVx, wall->RightVx}) {
            // A wall may name a vertex that its sector lacks; such a number must not get into the
            // selection. Neighbouring walls share a vertex, so the same key can come up twice.
            if (VertexAt(level, {key.sector, vertex}) != nullptr) edit.VXMultis.Add({key.sector, vertex});
        }
    }
}

void MultiselSectorsToObjects(const Level& level, EditState& edit) {
    edit.OBMultis.Clear();
    for (int object = 0; object < CountOf(level.ObjectList); ++object) {
        // Goes by the sector number stored in the object, not by its position. The objects are
        // added in the order of the list.
        if (edit.SCMultis.Contains(level.ObjectList[object].Sec)) edit.OBMultis.Add(object);
    }
}

}  // namespace df::kelvor
