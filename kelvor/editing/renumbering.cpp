/*
 * Brings stored numbers in step after a list of sectors, walls or vertices has changed. The caller
 * changes the list first and passes the renumbering that this gave; links in the level and keys in
 * the multiselections are then mapped through it. The current items are not touched, so callers
 * have to move those themselves.
 */
#include "kelvor/editing/renumbering.h"

#include "kelvor/editing/adjoins.h"

namespace df::kelvor {
namespace {

void Follow(int& link, const Renumbering& renumbered) {
    link = renumbered(link).value_or(kNone);
}

// Half an adjoin is none.
void FollowAdjoin(TWALL& wall, int TWALL::*half, const Renumbering& renumbered) {
    if (const std::optional<int> now = renumbered(wall.*half)) {
        wall.*half = *now;
    } else {
        // Without its sector or its mirror the whole adjoin is cleared, not just the number that
        // was lost.
        ClearAdjoin(wall);
    }
}

// The member pointer picks which number of the key is mapped; the other stays.
std::optional<SectorItem> Followed(SectorItem key, int SectorItem::*half, const Renumbering& renumbered) {
    const std::optional<int> now = renumbered(key.*half);
    if (!now) return std::nullopt;
    key.*half = *now;
    return key;
}

void FollowItemKeys(OrderedSet<SectorItem>& keys, int sector, const Renumbering& renumbered) {
    keys.Renumber(
        [&](SectorItem key) { return key.sector == sector ? Followed(key, &SectorItem::item, renumbered) : key; });
}

}  // namespace

void FollowSectors(Level& level, EditState& edit, const Renumbering& renumbered) {
    for (TSECTOR& sector : level.SectorList) {
        for (TWALL& wall : sector.Walls) {
            Follow(wall.Walk, renumbered);
            FollowAdjoin(wall, &TWALL::Adjoin, renumbered);
        }
    }
    for (TOB& object : level.ObjectList) Follow(object.Sec, renumbered);

    // Passed by reference, which spares a copy of the function and the table it may hold.
    edit.SCMultis.Renumber(std::cref(renumbered));
    for (OrderedSet<SectorItem>* keys : {&edit.WLMultis, &edit.VXMultis}) {
        keys->Renumber([&](SectorItem key) { return Followed(key, &SectorItem::sector, renumbered); });
    }
}

void FollowWalls(Level& level, EditState& edit, int sector, const Renumbering& renumbered) {
    for (TSECTOR& other : level.SectorList) {
        for (TWALL& wall : other.Walls) {
            // A mirror counts walls in the adjoined sector, so walls anywhere in the level may
            // refer to this list, even those of the sector itself.
            if (wall.Adjoin == sector) FollowAdjoin(wall, &TWALL::Mirror, renumbered);
        }
    }
    FollowItemKeys(edit.WLMultis, sector, renumbered);
}

void FollowVertices(Level& level, EditState& edit, int sector, const Renumbering& renumbered) {
    // Vertex numbers are used only within their own sector, so no other sector is searched.
    for (TWALL& wall : level.SectorList[sector].Walls) {
        Follow(wall.LeftVx, renumbered);
        Follow(wall.RightVx, renumbered);
    }
    FollowItemKeys(edit.VXMultis, sector, renumbered);
}

}  // namespace df::kelvor
