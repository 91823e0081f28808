/*
 * Builds walls and sectors that take their looks from existing ones. Each copy is a fresh value
 * whose unnamed members keep their defaults, so links to other items are left for the caller to
 * make. The full sector copy starts from the plain likeness and adds what that leaves out, while
 * new loops get their walls from the reduced wall copy.
 */
#include "kelvor/editing/new_items.h"

#include "kelvor/level/inf_file.h"

namespace df::kelvor {

TWALL CopyOfWall(const TWALL& source, int left_vx, int right_vx) {
    return {.LeftVx = left_vx,
            .RightVx = right_vx,
            .Light = source.Light,
            .Flag1 = source.Flag1,
            .Flag2 = source.Flag2,
            .Flag3 = source.Flag3,
            .MidTx = source.MidTx,
            .TopTx = source.TopTx,
            .BotTx = source.BotTx,
            .SignTx = source.SignTx};
}

TWALL WallLike(const TWALL& source, int left_vx, int right_vx) {
    TWALL wall = CopyOfWall(source, left_vx, right_vx);
    for (TTEXTURE* texture : {&wall.MidTx, &wall.TopTx, &wall.BotTx}) *texture = {.Name = texture->Name};
    wall.SignTx = {};
    return wall;
}

TSECTOR CopyOfSector(const TSECTOR& source) {
    TSECTOR copy = SectorLike(source);
    copy.Name = source.Name;
    copy.Flag1 = source.Flag1;
    copy.Secret = source.Secret;
    // The classes are made anew from the two flags, not copied, so others that the source has stay
    // behind.
    if ((copy.Flag1 & kDoorFlag) != 0) copy.InfClasses.push_back(DoorFlagClass());
    if ((copy.Flag1 & kExplodingFlag) != 0) copy.InfClasses.push_back(ExplodingFlagClass());
    copy.Elevator = !copy.InfClasses.empty();
    for (const TVERTEX& vertex : source.Vertices) copy.Vertices.push_back({.X = vertex.X, .Z = vertex.Z});
    for (const TWALL& wall : source.Walls) copy.Walls.push_back(CopyOfWall(wall, wall.LeftVx, wall.RightVx));
    return copy;
}

TSECTOR SectorLike(const TSECTOR& source) {
    return {.Layer = source.Layer,
            .FloorAlt = source.FloorAlt,
            .CeilingAlt = source.CeilingAlt,
            .SecondAlt = source.SecondAlt,
            .Ambient = source.Ambient,
            .Flag1 = source.Flag1 & ~(kDoorFlag | kExplodingFlag | kSecretFlag),
            .Flag2 = source.Flag2,
            .Flag3 = source.Flag3,
            .FloorTx = source.FloorTx,
            .CeilingTx = source.CeilingTx};
}

void AddCycle(TSECTOR& sector, const std::vector<TVERTEX>& vertices, const TWALL& like) {
    // Taken before anything is added, since the new walls count from here: three vertices added to
    // a sector of four give walls 4-5, 5-6 and 6-4. The wall to copy must not lie in this sector's
    // own list, which may move as it grows.
    const int first = CountOf(sector.Vertices);
    const int count = CountOf(vertices);
    for (int i = 0; i < count; ++i) {
        sector.Vertices.push_back(vertices[i]);
        sector.Walls.push_back(WallLike(like, first + i, first + (i + 1) % count));
    }
}

}  // namespace df::kelvor
