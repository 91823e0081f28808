#include "kelvor/editing/deformations.h"

#include <cmath>
#include <map>
#include <numbers>

#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/cycles.h"

namespace df::kelvor {
namespace {

constexpr double kFullTurn = 360;
// Above it a heading is written "360.00", which the object editor refuses.
constexpr double kHighestHeading = 359.995;

// Not yet rounded, and perhaps too far out for a measure.
struct Point {
    double x;
    double z;
};

// A vertex, or an object with its heading.
struct Movable {
    Real48* x;
    Real48* z;
    Real48* yaw = nullptr;
};

template <typename Key>
OrderedSet<Key> CurrentFirst(Key current, const OrderedSet<Key>& multis) {
    OrderedSet<Key> keys{current};
    for (const Key& key : multis) keys.Add(key);
    return keys;
}

OrderedSet<SectorItem> SelectedVertices(const Level& level, const EditState& edit) {
    if (edit.MapMode == Mode::kVertices) return CurrentFirst({edit.CurSC, edit.CurVX}, edit.VXMultis);
    OrderedSet<SectorItem> vertices;
    if (edit.MapMode == Mode::kWalls) {
        for (const SectorItem key : CurrentFirst({edit.CurSC, edit.CurWL}, edit.WLMultis)) {
            const TWALL* wall = WallAt(level, key);
            if (wall == nullptr) continue;
            vertices.Add({key.sector, wall->LeftVx});
            vertices.Add({key.sector, wall->RightVx});
        }
    } else {
        for (const int sector : CurrentFirst(edit.CurSC, edit.SCMultis)) {
            for (SectorItem key{sector, 0}; VertexAt(level, key) != nullptr; ++key.item) vertices.Add(key);
        }
    }
    return vertices;
}

// Each point once, with the pivot first.
std::vector<Movable> DeformationSet(Level& level, const EditState& edit) {
    std::vector<Movable> set;
    if (edit.MapMode == Mode::kObjects) {
        for (const int number : CurrentFirst(edit.CurOB, edit.OBMultis)) {
            if (TOB* object = ItemAt(level.ObjectList, number)) set.push_back({&object->X, &object->Z, &object->Yaw});
        }
    } else {
        for (const SectorItem key : SelectedVertices(level, edit)) {
            if (TVERTEX* vertex = VertexAt(level, key)) set.push_back({&vertex->X, &vertex->Z});
        }
    }
    return set;
}

Real48 Heading(double degrees) {
    const double heading = std::fmod(std::fmod(degrees, kFullTurn) + kFullTurn, kFullTurn);
    return heading < kHighestHeading ? heading : 0;
}

// When it is wanted, a heading becomes sign * heading + offset.
struct Turn {
    bool wanted = false;
    double sign = 1;
    double offset = 0;
};

// The function gives the new place of a point, from the old one and the pivot.
template <typename Function>
bool Deform(Level& level, const EditState& edit, Turn turn, Function moved) {
    const std::vector<Movable> set = DeformationSet(level, edit);
    std::vector<Point> places;
    for (const Movable& item : set) {
        places.push_back(moved(Point{*item.x, *item.z}, Point{*set[0].x, *set[0].z}));
        if (!CanBeHeld(places.back().x) || !CanBeHeld(places.back().z)) return false;
    }
    for (auto place = places.begin(); const Movable& item : set) {
        *item.x = place->x;
        *item.z = place->z;
        ++place;
        if (turn.wanted && item.yaw != nullptr) *item.yaw = Heading(turn.sign * *item.yaw + turn.offset);
        level.Modified = true;
    }
    return true;
}

// What the INF file attaches to a wall goes by the wall's number, and stays.
void SwapWallAttributes(TWALL& a, TWALL& b) {
    for (const auto number : {&TWALL::Light, &TWALL::Flag1, &TWALL::Flag2, &TWALL::Flag3}) {
        std::swap(a.*number, b.*number);
    }
    for (const auto texture : {&TWALL::MidTx, &TWALL::TopTx, &TWALL::BotTx, &TWALL::SignTx}) {
        std::swap(a.*texture, b.*texture);
    }
}

// When a loop's points are put in reverse order, its closing wall stays on its edge and the others change ends.
int WallOnEdgeAfterReversal(const WallCycle& cycle, int place) {
    const int closing = CountOf(cycle) - 1;
    return cycle[place == closing ? closing : closing - 1 - place];
}

void ReverseCycle(TSECTOR& sector, const WallCycle& cycle) {
    const auto start_of = [&](int place) -> TVERTEX& { return sector.Vertices[sector.Walls[cycle[place]].LeftVx]; };
    const int closing = CountOf(cycle) - 1;
    for (int place = 0; place < closing - place; ++place) {
        std::swap(start_of(place), start_of(closing - place));
        SwapWallAttributes(sector.Walls[cycle[place]], sector.Walls[WallOnEdgeAfterReversal(cycle, place)]);
    }
}

// Mirroring has put the sectors on the wrong side of their walls.
void TurnRightWayOut(Level& level, const OrderedSet<int>& sectors) {
    std::map<SectorItem, SectorItem> successors;  // the wall that lies on a wall's edge afterwards
    for (const int number : sectors) {
        TSECTOR* sector = ItemAt(level.SectorList, number);
        if (sector == nullptr) continue;
        for (const WallCycle& cycle : WallCycles(*sector)) {
            ReverseCycle(*sector, cycle);
            for (int place = 0; place < CountOf(cycle); ++place) {
                successors[{number, cycle[place]}] = {number, WallOnEdgeAfterReversal(cycle, place)};
            }
        }
    }

    // The adjoins are still those of before the flip.
    std::vector<SectorItem> walls;
    std::vector<WallPair> former;
    for (const auto& [wall, successor] : successors) {
        walls.push_back(wall);
        if (const std::optional<SectorItem> partner = PartnerOf(level, wall)) {
            former.push_back({successor, successors.contains(*partner) ? successors.at(*partner) : *partner});
            ClearAdjoin(*WallAt(level, *partner));
        }
        ClearAdjoin(*WallAt(level, wall));
    }
    RejoinWalls(level, former, walls, 0);
}

}  // namespace

bool TranslateSelection(Level& level, const EditState& edit, double dx, double dz) {
    return Deform(level, edit, {}, [&](Point at, Point) { return Point{at.x + dx, at.z + dz}; });
}

bool RotateSelection(Level& level, const EditState& edit, double angle, bool turn_headings) {
    const double degrees = std::fmod(angle, kFullTurn);
    const Real48 radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    // Headings run clockwise.
    const Turn turn{turn_headings, 1, -degrees};
    return Deform(level, edit, turn, [&](Point at, Point pivot) {
        const double x = at.x - pivot.x;
        const double z = at.z - pivot.z;
        return Point{x * cosine - z * sine + pivot.x, x * sine + z * cosine + pivot.z};
    });
}

bool ScaleSelection(Level& level, const EditState& edit, double factor) {
    return Deform(level, edit, {}, [&](Point at, Point pivot) {
        return Point{factor * (at.x - pivot.x) + pivot.x, factor * (at.z - pivot.z) + pivot.z};
    });
}

void FlipSelection(Level& level, const EditState& edit, Flip flip, bool mirror_headings) {
    const bool horizontal = flip == Flip::kHorizontal;
    const Turn turn{mirror_headings, -1, horizontal ? kFullTurn : kFullTurn / 2};
    const bool mirrored = Deform(level, edit, turn, [&](Point at, Point pivot) {
        return horizontal ? Point{2 * pivot.x - at.x, at.z} : Point{at.x, 2 * pivot.z - at.z};
    });
    if (mirrored && edit.MapMode == Mode::kSectors) TurnRightWayOut(level, CurrentFirst(edit.CurSC, edit.SCMultis));
}

}  // namespace df::kelvor
