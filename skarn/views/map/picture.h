#pragma once

#include <array>
#include <vector>

#include "skarn/document/document.h"
#include "skarn/views/map/viewport.h"

// The map as lists of things to paint, in pixels. Lines are gathered by pen, since changing the pen costs more than
// drawing a wall.
namespace df::skarn {

// In the order of painting: where two walls coincide, the one that says more lies on top.
enum class Pen { kOtherLayer, kAdjoined, kWall, kDoor, kSecret, kSign, kSelected };

inline constexpr std::array<MapColor, 7> kPenColors = {
    {{128, 128, 128}, {0, 128, 0}, {0, 255, 0}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 0, 0}}};
inline constexpr MapColor kGridColor = {255, 128, 0};

struct MapPicture {
    struct Fill {
        std::vector<Pixel> corners;
        MapColor color;
    };
    // The last pixel is not part of it.
    struct Line {
        Pixel from;
        Pixel to;

        friend bool operator==(const Line&, const Line&) = default;
    };
    // A square of three by three.
    struct Dot {
        Pixel at;
        MapColor color;
        bool pointed = false;  // with one more pixel on each side
    };
    // In the pen of the selection.
    struct Ring {
        Pixel at;
        int radius = 0;
    };

    std::vector<Line>& LinesOf(Pen pen) { return lines[static_cast<std::size_t>(pen)]; }
    const std::vector<Line>& LinesOf(Pen pen) const { return lines[static_cast<std::size_t>(pen)]; }

    std::vector<Fill> fills;
    std::array<std::vector<Line>, kPenColors.size()> lines;
    std::vector<Dot> dots;
    std::vector<Ring> rings;
};

// The objects' sectors must be up to date in object mode.
MapPicture DrawMap(const Document& document, const Selection& selection, const MapViewport& viewport);

// Adds the selection as it would lie after a move.
void DrawDragged(MapPicture& picture, const Document& document, const Selection& selection, const MapViewport& viewport,
                 Point offset);

// There is a dot at `first` and at every step to the right of it and below it.
struct GridDots {
    Pixel first;
    int step = 1;
};

GridDots DrawGrid(const MapViewport& viewport);

// Cuts the line down to the part within the bounds; returns whether there is one.
bool ClipLine(Segment& line, const Bounds& bounds);

}  // namespace df::skarn
