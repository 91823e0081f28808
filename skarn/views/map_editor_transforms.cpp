/*
 * Moves, mirrors, turns and stretches the selected sectors, and aligns or distributes their
 * properties. Flip, Rotate and Scale each build a point map and a yaw map and hand both to
 * Transform, which applies them to objects first and sector geometry second. The grid is read once
 * per command, before anything moves. Commands that get past their early returns end by marking
 * the document as changed.
 */
#include <numbers>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/selected.h"
#include "skarn/views/map_editor.h"

namespace df::skarn {

void CMapEditor::Transform(const std::function<Point(Point place, Point centre)>& map, bool mirrors,
                           const std::function<double(double)>& turn_yaw) {
    const std::vector<int> selected = SelectedSectors();
    if (selected.empty()) return;
    // The centre comes from the selected sectors alone, without the islands added below, and is
    // fixed before anything moves, so objects and sectors share one pivot.
    const Point centre = CentreOf(m_pDoc.Level(), selected);
    const PlaceMap about_centre = [&](Point place) { return map(place, centre); };
    const std::set<int> sectors = WithIslands(m_pDoc.Level(), selected);
    for (CDataObjectItem* object : ObjectsMovingWith(sectors)) {
        MoveTo(*object, about_centre(PlaceOf(*object)));
        object->m_dYaw = turn_yaw(object->m_dYaw);
    }
    // A mirror image reverses the winding of an outline, so mirrors need a function of their own.
    Restructure([&](CDataLevel& level) { (mirrors ? FlipSectors : TransformSectors)(level, sectors, about_centre); });
    MarkChanged();
}

void CMapEditor::Flip(FlipDirection direction) {
    const Grid grid = Viewport().grid;
    const bool sideways = direction == FlipDirection::kLeftToRight;
    const auto mirror = [&](Point place, Point centre) {
        // With the centre at x 10, a point at x 4 goes to 16. The other coordinate stays
        // unsnapped.
        return sideways ? Point{grid.Snap(2 * centre.x - place.x), place.z}
                        : Point{place.x, grid.Snap(2 * centre.z - place.z)};
    };
    // Yaw 30 becomes -30 sideways and 150 from top to bottom.
    Transform(mirror, true, [&](double yaw) { return (sideways ? 0 : 180) - yaw; });
}

void CMapEditor::Rotate(int degrees) {
    const Grid grid = Viewport().grid;
    const double angle = degrees * std::numbers::pi / 180;
    const auto turn = [&](Point place, Point centre) {
        const Point arm = place - centre;
        return grid.Snap(centre + arm * std::cos(angle) + Point{-arm.z, arm.x} * std::sin(angle));
    };
    Transform(turn, false, [&](double yaw) {
        // Positive degrees turn points from +x towards +z, against the sense in which yaw grows,
        // hence the subtraction. One correction covers up to a full turn: 10 less 90 gives -80,
        // then 280.
        yaw -= degrees;
        return yaw < 0 ? yaw + 360 : yaw > 360 ? yaw - 360 : yaw;
    });
}

void CMapEditor::Scale(double factor, bool snap) {
    const Grid grid = Viewport().grid;
    const auto stretch = [&](Point place, Point centre) {
        const Point scaled = centre + (place - centre) * factor;
        return snap ? grid.Snap(scaled) : scaled;
    };
    Transform(stretch, false, std::identity{});
}

void CMapEditor::Distribute(bool altitudes, DistributionTarget target, bool light) {
    // The qualifier is needed because the member function hides the free one.
    skarn::Distribute(m_pDoc.Level(), SelectedSectors(), altitudes, target, light);
    MarkChanged();
}

void CMapEditor::AlignTextures(WallParts vertical, WallParts horizontal, const TextureWidths& width_of) {
    const bool by_sector = m_pDoc.m_nEditMode == EditMode::kSector;
    if (!by_sector && m_pDoc.m_nEditMode != EditMode::kWall) return;
    // Each selected sector is a run of its own; selected walls are one run.
    std::vector<WallGroup> groups;
    std::vector<std::vector<WallRef>> runs;
    for (const CSelItem& item : SelectedItems()) {
        groups.push_back(by_sector ? AllWallsOf(m_pDoc.Level(), item.m_nSector)
                                   : WallGroup{item.m_nSector, {item.m_nWall}});
        // Two selected sectors give two runs, while three selected walls give three groups but a
        // single run, in selection order.
        if (by_sector || runs.empty()) runs.emplace_back();
        for (const int wall : groups.back().walls) runs.back().push_back({item.m_nSector, wall});
    }
    AlignVertically(m_pDoc.Level(), groups, vertical);
    AlignHorizontally(m_pDoc.Level(), runs, horizontal, width_of);
    MarkChanged();
}

}  // namespace df::skarn
