#pragma once

#include "skarn/document/level.h"
#include "skarn/document/view_state.h"
#include "skarn/views/geometry/point.h"

// The scale model of the map: which part of the level a window or a page shows, and how large.
namespace df::skarn {

struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

// What the map is drawn on.
struct MapSurface {
    int width = 0;
    int height = 0;
    double dots_per_inch = 96;
};

// Cuts toward zero. Far outside any surface the result stops growing.
inline int ToPixels(double value) {
    constexpr int kFarAway = 1 << 24;
    return value > -kFarAway ? (value < kFarAway ? static_cast<int>(value) : kFarAway) : -kFarAway;
}

// The scale that a view state gives on a surface. It is a snapshot: take a new one after the state has changed.
class MapViewport {
public:
    MapViewport(const ViewState& state, const MapSurface& surface);

    int WorldToScreenX(double x) const { return ToPixels((x - left_) * pixels_per_unit_); }
    int WorldToScreenY(double z) const { return ToPixels((top_ - z) * pixels_per_unit_); }
    double ScreenToWorldX(int x) const { return x / pixels_per_unit_ + left_; }
    double ScreenToWorldZ(int y) const { return top_ - y / pixels_per_unit_; }
    Pixel ToScreen(Point point) const { return {WorldToScreenX(point.x), WorldToScreenY(point.z)}; }
    Point ToWorld(Pixel pixel) const { return {ScreenToWorldX(pixel.x), ScreenToWorldZ(pixel.y)}; }

    Point Centre() const { return ToWorld({surface.width / 2, surface.height / 2}); }
    bool IsVisible(Point point) const { return visible.Contains(point); }

    MapSurface surface;
    Bounds visible;  // with a margin, so that marks at the edge are drawn
    Grid grid;
    int grid_zoom = 0;     // that of the state, as far as the scale allows
    double m_dExtent = 0;  // the width of the whole map in pixels
    int m_nCells = 0;      // of the grid, across the whole map; the scroll bars count in these
    int m_nCellPixels = 0;
    int m_nPageCellsX = 0;
    int m_nPageCellsY = 0;

private:
    double left_ = 0;
    double top_ = 0;
    double pixels_per_unit_ = 0;
};

// Lowers a grid zoom that is too fine for the scale, and pulls back a scroll position beyond the map's far edges.
void KeepWithinMap(ViewState& state, const MapSurface& surface);

void CenterOn(ViewState& state, const MapSurface& surface, Point point);

// By that many steps; the point in the middle stays there.
void Zoom(ViewState& state, const MapSurface& surface, int steps);

// The closest zoom step that shows the whole current layer. An empty layer changes nothing.
void ZoomToFit(ViewState& state, const MapSurface& surface, const CDataLevel& level);

// A line is one cell of the grid, a page a quarter of the surface.
void Scroll(ViewState& state, const MapSurface& surface, ScrollAxis axis, ScrollStep step);
void ScrollToCell(ViewState& state, const MapSurface& surface, ScrollAxis axis, int cell);

}  // namespace df::skarn
