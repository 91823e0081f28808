/*
 * Adds objects and works out which sector each one stands in. AssignObjectsToSectors stores the
 * result in m_nSector, which IsOnLayer reads, so it has to run again after objects or sectors have
 * moved.
 */
#include "skarn/views/geometry/object_sectors.h"

#include <algorithm>

#include "skarn/views/geometry/walls.h"

namespace df::skarn {

int AppendObject(CDataObjectFile& objects, CDataObjectItem object) {
    // The count before the object is added is the index it will get.
    object.m_nNumber = CountOf(objects.m_pObjects);
    objects.RegisterResource(object);
    return objects.m_pObjects.emplace_back(std::move(object)).m_nNumber;
}

void AssignObjectsToSectors(const CDataLevel& level, CDataObjectFile& objects) {
    // From west to east, so that a sector looks only at the objects of its own strip of the map.
    std::vector<CDataObjectItem*> by_x;
    for (CDataObjectItem& object : objects.m_pObjects) {
        // Drops the old answer. Below, -1 also means not placed yet, which lets the first fitting
        // sector win.
        object.m_nSector = -1;
        by_x.push_back(&object);
    }
    std::ranges::sort(by_x, {}, &CDataObjectItem::m_dX);

    for (int index = 0; index < CountOf(level.m_pSectors); ++index) {
        const CDataSector& sector = level.m_pSectors[index];
        const std::vector<Point> outline = CornersOf(sector, OutlineOf(sector));
        Bounds bounds;
        for (const Point corner : outline) bounds.Add(corner);
        auto next = std::ranges::lower_bound(by_x, bounds.min.x, {}, &CDataObjectItem::m_dX);
        for (; next != by_x.end() && (*next)->m_dX <= bounds.max.x; ++next) {
            CDataObjectItem& object = **next;
            if (object.m_nSector >= 0 || !bounds.Contains(PlaceOf(object))) continue;
            // Altitudes grow downwards: between a ceiling at -16 and a floor at 0, heights from
            // -16 to 0 fit, both ends included. This cheap test comes before the one of the
            // outline.
            if (object.m_dY < sector.m_dCeilingAltitude || object.m_dY > sector.m_dFloorAltitude) continue;
            if (PointInPolygon(outline, PlaceOf(object))) object.m_nSector = index;
        }
    }
}

bool IsOnLayer(const CDataLevel& level, const CDataObjectItem& object, int layer) {
    const CDataSector* sector = ItemAt(level.m_pSectors, object.m_nSector);
    return sector == nullptr || sector->m_nLayer == layer;
}

}  // namespace df::skarn
