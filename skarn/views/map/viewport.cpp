/*
 * Turns a scroll position, two zoom steps and a surface into the scale of the map, and changes
 * that view state by scrolling, zooming and centring. The constructor does the arithmetic once;
 * the functions after it build a viewport from the state, read distances from it and write the
 * result back. A viewport does not follow such a write, so code that needs the new scale has to
 * build another one.
 */
#include "skarn/views/map/viewport.h"

#include <algorithm>

#include "skarn/views/geometry/walls.h"

namespace df::skarn {
namespace {

constexpr int kMargin = 10;
constexpr int kFittedGridZoom = 4;
constexpr double kCoarsestGridStep = 256;
constexpr double kMillimetresPerInch = 25.4;

// 1, 1.5, 2, 3, 4, 6, ...
double ZoomFactor(int step) {
    // Even steps are powers of two and odd steps lie halfway to the next: step 3 gives 1.5 * 2 =
    // 3, step 4 gives 1 * 4 = 4.
    return std::ldexp(step % 2 == 0 ? 1 : 1.5, step / 2);
}

// The power of two that stands for the surface's resolution: 32 on a common screen.
double Density(const MapSurface& surface) {
    return std::ldexp(1, std::ilogb(surface.dots_per_inch / kMillimetresPerInch * 8 * 1.5));
}

// These fields hold the distance scrolled from the map's left and top edges, not a centre: at 0
// the view begins at the edge.
double& OriginOf(ViewState& state, ScrollAxis axis) {
    return axis == ScrollAxis::kHorizontal ? state.m_dCenterX : state.m_dCenterZ;
}

int PageOf(const MapViewport& viewport, ScrollAxis axis) {
    return axis == ScrollAxis::kHorizontal ? viewport.m_nPageCellsX : viewport.m_nPageCellsY;
}

double LastOrigin(const MapViewport& viewport, ScrollAxis axis) {
    return std::max(viewport.m_nCells - PageOf(viewport, axis), 0) * viewport.grid.step;
}

}  // namespace

MapViewport::MapViewport(const ViewState& state, const MapSurface& on) : surface(on) {
    const double factor = ZoomFactor(std::clamp(state.m_nMapZoom, 0, kHighestMapZoom));
    m_dExtent = factor / Density(surface) * 4 * kMapWidth;
    pixels_per_unit_ = m_dExtent / kMapWidth;
    left_ = state.m_dCenterX - kMapWidth / 2;
    top_ = kMapWidth / 2 - state.m_dCenterZ;
    visible.Add(ToWorld({-kMargin, -kMargin}));
    visible.Add(ToWorld({surface.width + kMargin, surface.height + kMargin}));

    // The scale limits how fine the grid gets: zoom step 0 on a common screen gives ilogb(1 * 32)
    // = 5, so the grid zoom is 5 at most, with cells of 256 / 32 = 8 units.
    grid_zoom = std::clamp(std::min(state.m_nGridZoom, std::ilogb(factor * Density(surface))), 0, kHighestGridZoom);
    grid = {state.m_bGrid, std::ldexp(kCoarsestGridStep, -grid_zoom)};
    m_nCells = static_cast<int>(kMapWidth / grid.step);
    // At least 1, as the page sizes below divide by it.
    m_nCellPixels = std::max(static_cast<int>(m_dExtent / m_nCells), 1);
    m_nPageCellsX = surface.width / m_nCellPixels;
    m_nPageCellsY = surface.height / m_nCellPixels;
}

void KeepWithinMap(ViewState& state, const MapSurface& surface) {
    const MapViewport viewport(state, surface);
    state.m_nGridZoom = viewport.grid_zoom;
    for (const ScrollAxis axis : {ScrollAxis::kHorizontal, ScrollAxis::kVertical}) {
        const double last = LastOrigin(viewport, axis);
        // With the whole map in view there is nothing to scroll and the position becomes 0;
        // otherwise only the far end is limited.
        OriginOf(state, axis) = last > 0 ? std::min(OriginOf(state, axis), last) : 0;
    }
}

void CenterOn(ViewState& state, const MapSurface& surface, Point point) {
    const Point centre = MapViewport(state, surface).Centre();
    state.m_dCenterX += point.x - centre.x;
    // The sign is turned round because top_ falls as m_dCenterZ grows.
    state.m_dCenterZ += centre.z - point.z;
}

void Zoom(ViewState& state, const MapSurface& surface, int steps) {
    // Taken before the step changes, since afterwards the same pixel shows another place.
    const Point centre = MapViewport(state, surface).Centre();
    state.m_nMapZoom = std::clamp(state.m_nMapZoom + steps, 0, kHighestMapZoom);
    CenterOn(state, surface, centre);
}

void ZoomToFit(ViewState& state, const MapSurface& surface, const CDataLevel& level) {
    Bounds layer;
    for (const CDataSector& sector : level.m_pSectors) {
        if (sector.m_nLayer != state.m_nLayer) continue;
        for (const CDataVertex& vertex : sector.m_pVertices) layer.Add(PlaceOf(vertex));
    }
    if (layer.IsEmpty()) return;

    const Point size = layer.max - layer.min;
    const auto fits = [&](int step) {
        ViewState tried;
        tried.m_nMapZoom = step;
        const double units_per_pixel = kMapWidth / MapViewport(tried, surface).m_dExtent;
        return surface.width * units_per_pixel > size.x && surface.height * units_per_pixel > size.z;
    };
    state.m_dCenterX = state.m_dCenterZ = 0;
    state.m_nGridZoom = kFittedGridZoom;
    // The factor grows with the step, so the search can stop at the first one that does not fit. A
    // layer too large even for step 0 is shown at step 0.
    state.m_nMapZoom = 0;
    while (state.m_nMapZoom < kHighestMapZoom && fits(state.m_nMapZoom + 1)) ++state.m_nMapZoom;
    CenterOn(state, surface, (layer.min + layer.max) * 0.5);
}

void Scroll(ViewState& state, const MapSurface& surface, ScrollAxis axis, ScrollStep step) {
    const MapViewport viewport(state, surface);
    const bool by_page = step == ScrollStep::kPageBack || step == ScrollStep::kPageForward;
    // With 40 cells in view and a step of 8, a page is 8 * 40 * 0.25 = 80 units. The lower limit
    // of 1 keeps the distance above zero when not even one cell fits.
    const double distance = viewport.grid.step * (by_page ? std::max(PageOf(viewport, axis), 1) * 0.25 : 1);
    const double last = LastOrigin(viewport, axis);
    // Centring may have left the position outside the range; it then moves towards the range only.
    double& origin = OriginOf(state, axis);
    if (step == ScrollStep::kLineBack || step == ScrollStep::kPageBack) {
        if (origin > 0) origin = std::max(origin - distance, 0.0);
    } else if (origin < last) {
        origin = std::min(origin + distance, last);
    }
}

void ScrollToCell(ViewState& state, const MapSurface& surface, ScrollAxis axis, int cell) {
    OriginOf(state, axis) = cell * MapViewport(state, surface).grid.step;
}

}  // namespace df::skarn
