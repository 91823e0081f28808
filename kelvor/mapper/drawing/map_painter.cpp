/*
 * Draws the map in layers, from the background up, so that the order of the calls decides what
 * stays visible. The mode of the edit state selects the layers, and the marks of the
 * multiselection, the current item and the highlighted sector follow on top. Map places are turned
 * into pixels at the last moment, and the cutting at the edges is mostly left to the canvas. The
 * same painter serves a full picture and the redrawing of the selection marks alone.
 */
#include "kelvor/mapper/drawing/map_painter.h"

#include <cmath>

#include "kelvor/level/queries.h"
#include "kelvor/mapper/drawing/colourings.h"
#include "kelvor/mapper/drawing/marks.h"

namespace df::kelvor {
namespace {

// Which pixels of one axis the grid's lines fall on. The line through the map's origin lies at `origin`.
std::vector<int> GridPixels(double origin, double spacing, int size) {
    std::vector<int> pixels;
    // Lines closer than a pixel would fall on every pixel anyway. This also keeps a spacing of
    // zero out of the division and the loop below.
    if (spacing < 1) {
        for (int pixel = 0; pixel < size; ++pixel) pixels.push_back(pixel);
        return pixels;
    }
    // Starts at the last line at or before the edge. With origin 25, spacing 10 and size 40 that
    // is line -3, at -5, followed by 5, 15, 25 and 35. The one outside is dropped when its dots
    // are drawn. Multiplying anew for each line keeps rounding errors from adding up.
    for (double line = std::floor(-origin / spacing); origin + line * spacing < size; ++line) {
        pixels.push_back(ToPixel(origin + line * spacing));
    }
    return pixels;
}

// Holds references to the canvas and the workspace, which must outlive it, and works out the usual
// mark sizes once for the zoom at its construction.
class MapPainter {
public:
    MapPainter(Canvas& canvas, const Workspace& workspace)
        : canvas_(canvas),
          workspace_(workspace),
          level_(workspace.level),
          edit_(workspace.edit),
          settings_(workspace.settings),
          vertex_size_(MarkSize(edit_.Zoom, settings_.VxScale, settings_.VxDimMax)),
          object_size_(MarkSize(edit_.Zoom, settings_.ObScale, settings_.ObDimMax)) {}

    void DrawMap() {
        switch (edit_.MapMode) {
            case Mode::kSectors:
            case Mode::kWalls:
                // Has to come first: the floods would cover grid dots and shadows drawn before
                // them, and must meet no other lines than the walls of this layer.
                DrawColouring();
                DrawGridDots();
                DrawShadowLayers();
                DrawObjectShadows();
                DrawLayerWalls();
                DrawSpecials();
                break;
            case Mode::kVertices:
                DrawGridDots();
                DrawShadowLayers();
                // The walls are only a faint guide here, so that the vertices drawn later stand
                // out.
                DrawLayerOutline(settings_.ColShadow);
                DrawObjectShadows();
                DrawLayerVertices();
                if (settings_.SpecialsVX) DrawSpecials();
                break;
            case Mode::kObjects:
                DrawGridDots();
                DrawShadowLayers();
                DrawLayerWalls();
                DrawLayerObjects();
                if (settings_.SpecialsOB) DrawSpecials();
                break;
        }
        DrawMultiselection();
        // After the multiselection, so that the current item keeps its own colour when it belongs
        // to both.
        DrawSelection();
        DrawHighlightSector();
    }

    void DrawMultiselection() {
        const Colour colour = settings_.ColMultis;
        switch (edit_.MapMode) {
            case Mode::kSectors:
                for (const int number : edit_.SCMultis) {
                    // A number without a sector is passed over, as are missing vertices and
                    // objects in the cases below.
                    if (const TSECTOR* sector = ItemAt(level_.SectorList, number)) DrawOutline(*sector, colour);
                }
                break;
            case Mode::kWalls:
                // LineAt gives nothing for a wall that does not exist, and the drawing then skips
                // it.
                for (const SectorItem wall : edit_.WLMultis) DrawWallWithTick(LineAt(wall), colour);
                break;
            case Mode::kVertices:
                for (const SectorItem key : edit_.VXMultis) {
                    if (const TVERTEX* vertex = VertexAt(level_, key)) DrawVertex(*vertex, colour);
                }
                break;
            case Mode::kObjects:
                for (const int number : edit_.OBMultis) {
                    if (const TOB* object = ItemAt(level_.ObjectList, number)) DrawObject(*object, colour);
                }
                break;
        }
    }

    void DrawSelection() {
        const Colour colour = settings_.ColSelect;
        switch (edit_.MapMode) {
            case Mode::kSectors:
                // The first wall's starting point is marked, which shows where the sector's list
                // of walls begins. The outline comes afterwards and runs over the disc.
                if (const auto first = LineAt({edit_.CurSC, 0})) DrawBigVertex({first->x1, first->z1});
                if (const TSECTOR* sector = ItemAt(level_.SectorList, edit_.CurSC)) DrawOutline(*sector, colour);
                break;
            case Mode::kWalls:
                if (const auto line = LineAt({edit_.CurSC, edit_.CurWL})) {
                    DrawBigVertex({line->x1, line->z1});
                    DrawWallWithTick(line, colour);
                }
                break;
            case Mode::kVertices:
                if (const auto* vertex = VertexAt(level_, {edit_.CurSC, edit_.CurVX})) {
                    DrawBigVertex({vertex->X, vertex->Z});
                }
                break;
            case Mode::kObjects:
                if (const TOB* object = ItemAt(level_.ObjectList, edit_.CurOB)) {
                    // The current object has a scale and limit of its own, apart from those of the
                    // ordinary object marks.
                    const int size = MarkSize(edit_.Zoom, settings_.BigObScale, settings_.BigObDimMax);
                    DrawHeading(canvas_, {At(object->X, object->Z), size, colour}, object->Yaw);
                }
                break;
        }
    }

private:
    void DrawColouring() {
        if (edit_.MapType == Colouring::kNormal) return;
        // Adjoined or not, the walls get the one colour that stops a flood. In the modes that use
        // a colouring, DrawLayerWalls later repaints them in their proper colours.
        DrawLayerOutline(settings_.ColWallA);
        ColourSectors(canvas_, workspace_);
    }

    void DrawGridDots() {
        if (!edit_.GridOn) return;
        const double spacing = edit_.GridSize * edit_.Zoom;
        // The pixel of the map's origin. With a zoom of 2, the map centre at 10 and the screen
        // centre at 100, it lies at 100 - 20 = 80. Rows add instead, because z grows upwards and y
        // downwards.
        const auto columns = GridPixels(edit_.ScreenCenterX - edit_.MapCenterX * edit_.Zoom, spacing, canvas_.Width());
        const auto rows = GridPixels(edit_.ScreenCenterY + edit_.MapCenterZ * edit_.Zoom, spacing, canvas_.Height());
        for (const int y : rows) {
            for (const int x : columns) canvas_.Dot({x, y}, settings_.ColGrid);
        }
    }

    void DrawShadowLayers() {
        if (!edit_.ShowShadow) return;
        for (const TSECTOR& sector : level_.SectorList) {
            // The current layer is left out, as it is drawn separately in stronger colours or as
            // an outline.
            if (!IsOnLayer(sector)) DrawOutline(sector, settings_.ColShadow);
        }
    }

    void DrawObjectShadows() {
        if (!edit_.ShowOBShadow) return;
        for (const TOB& object : level_.ObjectList) {
            // Shadows follow the same layer and difficulty filter as the objects themselves, so
            // both modes show the same set.
            if (!IsShown(object)) continue;
            DrawPoint(At(object.X, object.Z), object_size_, settings_.ColShadow, settings_.UsePlusOBShad);
        }
    }

    void DrawLayerOutline(Colour colour) {
        for (const TSECTOR& sector : level_.SectorList) {
            if (IsOnLayer(sector)) DrawOutline(sector, colour);
        }
    }

    void DrawLayerWalls() {
        for (const TSECTOR& sector : level_.SectorList) {
            if (!IsOnLayer(sector)) continue;
            for (const TWALL& wall : sector.Walls) {
                // An adjoined wall is drawn from both of its sectors; the lines coincide because
                // the canvas draws them alike in both directions.
                DrawWall(LineOf(sector, wall), wall.Adjoin == kNone ? settings_.ColWallN : settings_.ColWallA);
            }
        }
    }

    void DrawLayerVertices() {
        for (const TSECTOR& sector : level_.SectorList) {
            if (!IsOnLayer(sector)) continue;
            for (const TVERTEX& vertex : sector.Vertices) DrawVertex(vertex, settings_.ColWallA);
        }
    }

    void DrawLayerObjects() {
        for (const TOB& object : level_.ObjectList) {
            if (IsShown(object)) DrawObject(object, object.Col);
        }
    }

    void DrawSpecials() {
        for (const TSECTOR& sector : level_.SectorList) {
            if (!IsOnLayer(sector)) continue;
            for (const TWALL& wall : sector.Walls) {
                // A wall's own trigger outranks everything else and gets the tick, which tells on
                // which side of an adjoin it belongs.
                if (wall.Trigger) {
                    DrawWallWithTick(LineOf(sector, wall), settings_.ColTrig);
                } else if (const std::optional<Colour> colour = SpecialColour(sector, wall)) {
                    DrawWall(LineOf(sector, wall), *colour);
                }
            }
        }
    }

    // The first match wins: the wall's elevator, then the sector's secret, trigger and elevator. A
    // secret sector with an elevator therefore shows as secret, except on walls that have an
    // elevator or trigger themselves.
    std::optional<Colour> SpecialColour(const TSECTOR& sector, const TWALL& wall) const {
        if (wall.Elevator) return settings_.ColElev;
        if (sector.Secret) return settings_.ColSecr;
        if (sector.Trigger) return settings_.ColTrig;
        if (sector.Elevator) return settings_.ColElev;
        return std::nullopt;
    }

    void DrawHighlightSector() {
        // Looked up without regard to the layer, so a sector of another layer can be highlighted
        // too.
        const TSECTOR* sector = ItemAt(level_.SectorList, edit_.HighlightSC);
        if (sector == nullptr) return;
        for (const TWALL& wall : sector->Walls) {
            const std::optional<WallLine> line = LineOf(*sector, wall);
            if (line) canvas_.ThickLine(At(line->x1, line->z1), At(line->x2, line->z2), settings_.ColSelect);
        }
    }

    void DrawOutline(const TSECTOR& sector, Colour colour) {
        for (const TWALL& wall : sector.Walls) DrawWall(LineOf(sector, wall), colour);
    }

    void DrawWall(const std::optional<WallLine>& line, Colour colour) {
        if (line) canvas_.Line(At(line->x1, line->z1), At(line->x2, line->z2), colour);
    }

    // The tick is a quarter of the wall long and points into its sector.
    void DrawWallWithTick(const std::optional<WallLine>& line, Colour colour) {
        if (!line) return;
        DrawWall(line, colour);
        const double x = (line->x1 + line->x2) / 2;
        const double z = (line->z1 + line->z2) / 2;
        // A quarter turn of the wall's direction, to the side where the colourings place their
        // seeds. A wall from (0,0) to (0,8) has its middle at (0,4) and its tick ends at (2,4).
        canvas_.Line(At(x, z), At(x - (line->z1 - line->z2) / 4, z + (line->x1 - line->x2) / 4), colour);
    }

    void DrawVertex(const TVERTEX& vertex, Colour colour) {
        DrawPoint(At(vertex.X, vertex.Z), vertex_size_, colour, settings_.UsePlusVX);
    }

    void DrawPoint(Pixel at, int size, Colour colour, bool as_plus) {
        // Decided by the middle alone: a mark whose middle is outside is left out whole, even if
        // its rim would reach in. Both shapes take the same arguments, so the choice is one of
        // functions.
        if (canvas_.Contains(at)) (as_plus ? DrawPlus : DrawCircle)(canvas_, {at, size, colour, settings_.ColBack});
    }

    void DrawObject(const TOB& object, Colour colour) {
        const Pixel at = At(object.X, object.Z);
        if (canvas_.Contains(at)) DrawObjectShape(canvas_, {at, object_size_, colour, settings_.ColBack}, object);
    }

    void DrawBigVertex(MapPoint point) {
        const int size = MarkSize(edit_.Zoom, settings_.BigVxScale, settings_.BigVxDimMax);
        // Outline and inside share a colour, which makes a solid disc. There is no test of the
        // middle here, so a disc at the edge shows in part.
        DrawCircle(canvas_, {PixelOf(edit_, point), size, settings_.ColSelect, settings_.ColSelect});
    }

    Pixel At(double x, double z) const { return PixelOf(edit_, {x, z}); }
    bool IsOnLayer(const TSECTOR& sector) const { return sector.Layer == edit_.CurrentLayer; }

    bool IsShown(const TOB& object) const {
        return ObjectPassesDiffFilter(edit_.DiffFilter, object.Diff) &&
               IsObjectOnLayer(level_, object, edit_.CurrentLayer);
    }

    std::optional<WallLine> LineAt(SectorItem key) const {
        const TWALL* wall = WallAt(level_, key);
        // The sector may be indexed only after WallAt has found the wall, since that proves the
        // key to be valid.
        return wall != nullptr ? LineOf(level_.SectorList[key.sector], *wall) : std::nullopt;
    }

    Canvas& canvas_;
    const Workspace& workspace_;
    const Level& level_;
    const EditState& edit_;
    const Settings& settings_;
    // Must stay declared after the references above: members are initialised in the order of their
    // declaration, and both sizes read the edit state and the settings.
    const int vertex_size_;
    const int object_size_;
};

}  // namespace

void MapPaint(Canvas& canvas, const Workspace& workspace) {
    // Done even without a level, so that the canvas gets its size and shows plain background.
    canvas.Reset(workspace.edit.MapWidth, workspace.edit.MapHeight, workspace.settings.ColBack);
    if (workspace.level.LevelLoaded) MapPainter(canvas, workspace).DrawMap();
}

void PaintSelection(Canvas& canvas, const Workspace& workspace) {
    // Without a reset, marks from an earlier step stay unless the caller has put the picture back
    // first.
    MapPainter painter(canvas, workspace);
    painter.DrawMultiselection();
    painter.DrawSelection();
}

}  // namespace df::kelvor
