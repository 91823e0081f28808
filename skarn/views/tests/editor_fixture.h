/*
 * Supplies the shared fixture for the map editor tests, with printers for failure messages and two
 * checks of a level's integrity. A test fills the project through Rooms or AddSector, picks a mode
 * and selection, runs an editor command and reads the result through references into the document.
 * FirstDefect checks indices, loops and links, LinksMeet checks positions, and ExpectSound runs
 * both.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map_editor.h"
#include "tests/support/expectations.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/skarn/levels.h"

namespace df::skarn {

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show values when a
// comparison fails.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.z << ')';
}

inline void PrintTo(const CSelItem& item, std::ostream* out) {
    *out << "{s" << item.m_nSector << " w" << item.m_nWall << " v" << item.m_nVertex << " o" << item.m_nObject << '}';
}

// The first index that is out of range, loop that is open or link that is one-sided; empty when there is none.
inline std::string FirstDefect(const CDataLevel& level) {
    for (int s = 0; s < CountOf(level.m_pSectors); ++s) {
        const CDataSector& sector = level.m_pSectors[s];
        const std::string where = "sector " + Decimal(s) + ": ";
        if (sector.m_pWalls.size() != sector.m_pVertices.size()) return where + "not as many walls as vertices";
        // The list holds loop boundaries, such as 0, 6, 9 for an outline of six walls and a gap of
        // three, so its last entry must equal the wall count.
        if (sector.GetWallLoops().back() != CountOf(sector.m_pWalls)) return where + "an open loop";
        for (int w = 0; w < CountOf(sector.m_pWalls); ++w) {
            const CDataWall& wall = sector.m_pWalls[w];
            const WallLoop loop = LoopHolding(sector, w);
            if (!EndsOf(sector, wall)) return where + "a vertex out of range";
            if (loop.Size() < 3) return where + "a loop of fewer than three walls";
            // The last wall of a loop is followed by the loop's first: in a loop from 6 to 9, wall
            // 8 is checked against wall 6.
            if (wall.m_nRight != sector.m_pWalls[w + 1 < loop.end ? w + 1 : loop.begin].m_nLeft) return where + "a gap";
            if (wall.m_nWalk != wall.m_nAdjoin) return where + "a stray walk";
            // A value of -1 in both fields means the wall is unlinked, and then no partner is
            // required.
            if ((wall.m_nAdjoin != -1 || wall.m_nMirror != -1) && !PartnerOf(level, {s, w}))
                return where + "a bad link";
        }
    }
    return {};
}

// Whether every linked wall lies on its partner.
inline bool LinksMeet(const CDataLevel& level) {
    for (int s = 0; s < CountOf(level.m_pSectors); ++s) {
        for (int w = 0; w < CountOf(level.m_pSectors[s].m_pWalls); ++w) {
            const std::optional<WallRef> partner = PartnerOf(level, {s, w});
            if (!partner) continue;
            // Partners run in opposite directions, so the left end of one lies on the right end of
            // the other. The remaining pair of ends is compared when the loops reach the partner.
            if (!SamePlace(EndsOf(level, {s, w})->left, EndsOf(level, *partner)->right)) return false;
        }
    }
    return true;
}

// A view of 800 by 600 with four pixels to the unit, centred on the origin, without the grid.
class EditorTest : public testing::Test {
protected:
    EditorTest() {
        document.m_nMapZoom = 10;
        document.m_nGridZoom = 4;
        document.m_bGrid = false;
        // The surface needs its size before LookAt, which centres the view with it.
        editor.surface = {800, 600};
        editor.MakeCurrent();
        LookAt({0, 0});
        Rooms(0, 0);
    }

    void Rooms(int columns, int rows) {
        document.m_pProject = GridProject(columns, rows);
        objects.clear();
    }

    void LookAt(Point point) { CenterOn(document, editor.surface, point); }
    // Screen y grows downwards while z grows upwards: (8, 8) becomes pixel (432, 268) in the
    // default view.
    Pixel At(Point point) const { return editor.Viewport().ToScreen(point); }

    void Choose(EditMode mode, Selection selection) {
        document.m_nEditMode = mode;
        editor.m_pSelection = std::move(selection);
    }

    // A subsector in the middle of the view.
    int AddIsland(int parent, int radius, int sides = 4) {
        // The parent must be selected for the polygon to go into it. Afterwards the island is the
        // selection, which is how its index is found, and sector mode stays on.
        Choose(EditMode::kSector, {{parent}});
        editor.CreatePolygon({sides, radius, PolygonKind::kSubsector, true});
        return editor.m_pSelection.front().m_nSector;
    }

    void AddObject(Point place, double y = 0) { objects.push_back({.m_dX = place.x, .m_dY = y, .m_dZ = place.z}); }

    // Items that name each wall of the sector, so that WallsInLogic shows where those went.
    void NameWithLogic(int sector, const std::string& name) {
        sectors[sector].m_strName = name;
        for (int i = 0; i < CountOf(sectors[sector].m_pWalls); ++i) {
            document.m_pProject.m_pInf.m_pItems.push_back({"line", name, i});
        }
    }

    std::vector<int> WallsInLogic(const std::string& name) const {
        std::vector<int> walls;
        for (const CInfItem& item : document.Inf().m_pItems) {
            if (item.m_strName == name) walls.push_back(item.m_nNum);
        }
        return walls;
    }

    // To two decimals, in the order of the walls.
    std::vector<Point> Corners(int sector) const {
        std::vector<Point> corners = CornersOf(sectors.at(sector), {0, CountOf(sectors.at(sector).m_pWalls)});
        // Makes computed corners comparable with literals: 28.2843 becomes 28.28.
        for (Point& corner : corners) corner = {std::round(corner.x * 100) / 100, std::round(corner.z * 100) / 100};
        return corners;
    }

    void ExpectSound() const {
        EXPECT_EQ(FirstDefect(level), "");
        EXPECT_TRUE(LinksMeet(level));
    }

    AppState app;
    Document document;
    CMapEditor editor{document, app};
    ScriptedPrompter prompter;
    // These references are bound once, so Rooms assigns into the existing project rather than
    // replacing the document. They must stay declared after document, and sectors after level,
    // because members are initialised in declaration order.
    CDataLevel& level = document.Level();
    std::vector<CDataSector>& sectors = level.m_pSectors;
    std::vector<CDataObjectItem>& objects = document.Objects().m_pObjects;
};

using Points = std::vector<Point>;

}  // namespace df::skarn
