/*
 * Finds the sector, wall, vertex or object nearest to a point of the map, and answers smaller
 * questions about names, layers and difficulty. A sector is found by running a horizontal ray
 * through the point and asking on which side of the nearest wall the point lies; the nearest wall
 * is then sought in that sector alone. Vertices and objects share NearestPoint, which compares
 * straight distances. Among equals the later wall wins as a rule, but the earlier point does.
 */
#include "kelvor/level/queries.h"

#include <algorithm>
#include <cmath>

namespace df::kelvor {
namespace {

constexpr double kFarthestRayHit = 999999;
constexpr double kFarthestWall = 9999999;
// A squared distance, as no root is taken: the square root of 99999 is about 316.2.
constexpr double kFarthestPointSquared = 99999;

bool IsBetween(double value, double a, double b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

// How far a horizontal ray through the point runs to the wall. It is rounded like a measure, so that the two sides
// of an adjoin, and two walls that meet at a vertex, come out equally far.
std::optional<Real48> RayDistance(const WallLine& line, double x, double z) {
    // Walls along the ray are left out, which also keeps the division below from dividing by zero.
    // Both ends count, so that a ray through a vertex does not slip between two walls.
    if (line.z1 == line.z2 || !IsBetween(z, line.z1, line.z2)) return std::nullopt;
    // For a wall from (0, 0) to (10, 10) and the point (2, 4), the ray meets the wall at x = 4, so
    // the distance is 2.
    return std::fabs(line.x1 + (z - line.z1) * (line.x2 - line.x1) / (line.z2 - line.z1) - x);
}

bool IsOnOwnSide(const WallLine& line, double x, double z) {
    // The sign tells the side: for a wall from (0, 0) to (0, 10), a point with x = 3 gives 30 and
    // is on the sector's side, while x = -3 gives -30. A point on the line gives 0 and counts as
    // the sector's.
    return (z - line.z1) * (line.x1 - line.x2) - (x - line.x1) * (line.z1 - line.z2) >= 0;
}

// Keeps the first of the nearest points.
template <typename Key>
class NearestPoint {
public:
    NearestPoint(double x, double z) : x_(x), z_(z) {}

    void Offer(Key key, double x, double z) {
        const Real48 squared = (x - x_) * (x - x_) + (z - z_) * (z - z_);
        if (squared >= best_) return;
        best_ = squared;
        result_ = key;
    }
    std::optional<Key> Result() const { return result_; }

private:
    double x_;
    double z_;
    double best_ = kFarthestPointSquared;
    std::optional<Key> result_;
};

std::optional<int> LastWallWith(const TSECTOR& sector, int TWALL::*end, int vertex) {
    for (int wall = CountOf(sector.Walls) - 1; wall >= 0; --wall) {
        if (sector.Walls[wall].*end == vertex) return wall;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FindSectorByName(const Level& level, std::string_view name) {
    const auto sector = std::ranges::find(level.SectorList, name, &TSECTOR::Name);
    if (sector == level.SectorList.end()) return std::nullopt;
    return sector - level.SectorList.begin();
}

// A later wall wins a tie, but a wall that leads to no sector does not win over one that does: two rooms that touch
// without an adjoin have coincident walls, and only the one of the room that holds the point names a room.
std::optional<int> GetNearestSC(const Level& level, int layer, double x, double z) {
    // False for kNone, for an adjoin that points at nothing and for a sector on another layer.
    const auto leads_to_a_sector = [&](int number) {
        const TSECTOR* sector = ItemAt(level.SectorList, number);
        return sector != nullptr && sector->Layer == layer;
    };
    double best = kFarthestRayHit;
    int result = kNone;
    for (int number = 0; number < CountOf(level.SectorList); ++number) {
        const TSECTOR& sector = level.SectorList[number];
        if (sector.Layer != layer) continue;
        for (const TWALL& wall : sector.Walls) {
            const std::optional<WallLine> line = LineOf(sector, wall);
            const std::optional<Real48> distance = line ? RayDistance(*line, x, z) : std::nullopt;
            if (!distance || *distance > best) continue;
            // Behind the wall lies the sector that it adjoins, or kNone when it has no adjoin.
            const int side = IsOnOwnSide(*line, x, z) ? number : wall.Adjoin;
            if (*distance == best && leads_to_a_sector(result) && !leads_to_a_sector(side)) continue;
            best = *distance;
            result = side;
        }
    }
    // When the nearest wall leads nowhere, the point counts as outside; farther walls are not
    // asked.
    if (!leads_to_a_sector(result)) return std::nullopt;
    return result;
}

std::optional<SectorItem> GetNearestWL(const Level& level, int layer, double x, double z) {
    const std::optional<int> number = GetNearestSC(level, layer, x, z);
    if (!number) return std::nullopt;
    const TSECTOR& sector = level.SectorList[*number];

    SectorItem result{*number, kNone};
    double best = kFarthestWall;
    for (int wall = 0; wall < CountOf(sector.Walls); ++wall) {
        const std::optional<WallLine> line = LineOf(sector, sector.Walls[wall]);
        if (!line) continue;
        std::optional<Real48> distance = RayDistance(*line, x, z);
        // A wall along the x axis has no ray distance, so it is measured straight up or down, if
        // the point is within its ends.
        if (line->z1 == line->z2 && IsBetween(x, line->x1, line->x2)) distance = std::fabs(line->z1 - z);
        if (!distance || *distance > best) continue;
        best = *distance;
        result.item = wall;
    }
    return result;
}

std::optional<SectorItem> GetNearestVX(const Level& level, int layer, double x, double z) {
    // No vertex has the number kNone, so nothing is left out.
    return GetNearestOtherVX(level, layer, x, z, {kNone, kNone});
}

std::optional<SectorItem> GetNearestOtherVX(const Level& level, int layer, double x, double z, SectorItem except) {
    NearestPoint<SectorItem> nearest(x, z);
    for (int number = 0; number < CountOf(level.SectorList); ++number) {
        const TSECTOR& sector = level.SectorList[number];
        if (sector.Layer != layer) continue;
        for (SectorItem key{number, 0}; key.item < CountOf(sector.Vertices); ++key.item) {
            if (key != except) nearest.Offer(key, sector.Vertices[key.item].X, sector.Vertices[key.item].Z);
        }
    }
    return nearest.Result();
}

bool IsObjectOnLayer(const Level& level, const TOB& object, int layer) {
    const TSECTOR* sector = ItemAt(level.SectorList, object.Sec);
    return sector == nullptr || sector->Layer == layer;
}

std::optional<int> GetNearestOB(const Level& level, int layer, Difficulty filter, double x, double z) {
    NearestPoint<int> nearest(x, z);
    for (int number = 0; number < CountOf(level.ObjectList); ++number) {
        const TOB& object = level.ObjectList[number];
        if (ObjectPassesDiffFilter(filter, object.Diff) && IsObjectOnLayer(level, object, layer)) {
            nearest.Offer(number, object.X, object.Z);
        }
    }
    return nearest.Result();
}

std::optional<int> GetWLfromLeftVX(const TSECTOR& sector, int vertex) {
    return LastWallWith(sector, &TWALL::LeftVx, vertex);
}

std::optional<int> GetWLfromRightVX(const TSECTOR& sector, int vertex) {
    return LastWallWith(sector, &TWALL::RightVx, vertex);
}

bool ObjectPassesDiffFilter(Difficulty filter, int diff) {
    // A diff of -1 shows on easy only, -2 on easy and medium, 2 on medium and hard, 3 on hard
    // only. Other numbers pass whatever the filter.
    switch (filter) {
        case Difficulty::kEasy: return diff != 2 && diff != 3;
        case Difficulty::kMedium: return diff != -1 && diff != 3;
        case Difficulty::kHard: return diff != -2 && diff != -1;
        case Difficulty::kAll: break;
    }
    return true;
}

}  // namespace df::kelvor
