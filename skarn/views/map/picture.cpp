/*
 * Builds the map's drawing lists from the document without painting anything. DrawMap runs a
 * Draughtsman over the level and then the selection; DrawDragged runs one with an offset over the
 * selection alone and appends to an existing picture. Walls are clipped in level units before they
 * become pixels, while dots and rings are left out unless their centre is visible. A line's pen
 * comes from its sector if a rule settles it there, otherwise from the wall.
 */
#include "skarn/views/map/picture.h"

#include <algorithm>
#include <set>

#include "skarn/views/geometry/object_sectors.h"
#include "skarn/views/map/selected.h"

namespace df::skarn {
namespace {

// Of a sector's first flag word.
constexpr int kSkyFlag = 1;
constexpr int kDoorFlag = 2;
constexpr int kExplodingFlag = 64;
constexpr int kPitFlag = 128;
constexpr int kLowDamageFlag = 2048;
constexpr int kHighDamageFlag = 4096;
constexpr int kSecretFlag = 0x80000;

constexpr int kRingRadius = 4;
constexpr double kHeadingLength = 15;
// Pi is taken as 22 / 7. Over a full turn that is off by about 0.0025 radians, or 0.04 pixels at
// the tip of a heading line.
constexpr double kRadiansPerDegree = 22.0 / 7 / 180;

// On the coordinate `along`; `across` is the other one.
bool ClipAxis(Segment& line, const Bounds& bounds, double Point::*along, double Point::*across) {
    const double low = bounds.min.*along;
    const double high = bounds.max.*along;
    // A line that merely touches a bound counts as outside. One that passes and runs parallel to
    // the bounds lies strictly between them, so it is not clamped and the division below cannot be
    // by zero.
    if (std::max(line.left.*along, line.right.*along) <= low) return false;
    if (std::min(line.left.*along, line.right.*along) >= high) return false;
    for (const auto& [end, other] : {std::pair(&line.left, &line.right), std::pair(&line.right, &line.left)}) {
        const double bound = std::clamp(end->*along, low, high);
        if (bound == end->*along) continue;
        // Interpolates towards the other end. With bounds 0 to 10 and a line from (-5, 0) to (15,
        // 20), the left end moves by 5 / 20 of 20 to (0, 5); the right end, now measured against
        // that, moves by 5 / 15 of -15 to (10, 15).
        end->*across += (bound - end->*along) / (other->*along - end->*along) * (other->*across - end->*across);
        end->*along = bound;
    }
    return true;
}

std::optional<MapColor> FillColor(const CDataSector& sector, MapTool tool) {
    const auto level = [&](int flag, int value) { return (sector.m_nFlags1 & flag) != 0 ? value : 0; };
    MapColor color;
    switch (tool) {
        case MapTool::kNormal: break;
        case MapTool::kAmbiance: {
            // An ambient of 0 gives 96 and one of 31 gives 220; the cast keeps the low eight bits.
            // The grey is returned directly, so it skips the test for black at the end.
            const auto grey = static_cast<std::uint8_t>(4U * sector.m_nAmbient + 96);
            return MapColor{grey, grey, grey};
        }
        case MapTool::kDamage:
            // With all three flags set the sum is 240, which still fits into eight bits.
            color.red = level(kLowDamageFlag, 64) + level(kExplodingFlag, 96) + level(kHighDamageFlag, 80);
            break;
        case MapTool::kAltitude: color.green = sector.m_dSecondAltitude != 0 ? 128 : 0; break;
        case MapTool::kSkies: color.blue = level(kSkyFlag, 128) | level(kPitFlag, 96); break;
    }
    // Black stands for no fill, so a sector that the tool has nothing to say about stays unfilled.
    return color != MapColor{} ? std::optional(color) : std::nullopt;
}

// Puts the items of a level, all moved by one offset, into a picture.
class Draughtsman {
public:
    Draughtsman(MapPicture& picture, const Document& document, const MapViewport& viewport, Point offset = {})
        : picture_(picture), document_(document), level_(document.Level()), viewport_(viewport), offset_(offset) {
        for (const CInfItem& item : document.Inf().m_pItems) {
            if (item.m_strType == "sector" && !item.m_strName.empty()) sectors_with_logic_.insert(item.m_strName);
        }
    }

    void DrawLevel() {
        const bool filled = document_.m_nEditMode == EditMode::kSector && document_.m_nMapTool != MapTool::kNormal;
        for (const CDataSector& sector : level_.m_pSectors) {
            if (!IsOnCurrentLayer(sector) && !document_.m_bAllLayers) continue;
            if (filled) FillSector(sector);
            DrawSector(sector, false);
        }
        if (document_.m_nEditMode == EditMode::kVertex) DrawVertices();
        if (document_.m_nEditMode == EditMode::kObject) DrawObjects();
    }

    void DrawSelection(const Selection& selection) {
        for (const CSelItem& item : selection) {
            // The drawing methods below index without checks, so an entry that no longer fits the
            // level has to be stopped here.
            if (!Exists(document_, item)) continue;
            switch (document_.m_nEditMode) {
                case EditMode::kSector: DrawSelectedSector(level_.m_pSectors[item.m_nSector]); break;
                case EditMode::kWall: DrawSelectedWall(WallOf(item)); break;
                case EditMode::kVertex: DrawSelectedVertex(level_.m_pSectors[item.m_nSector], item.m_nVertex); break;
                case EditMode::kObject: DrawSelectedObject(document_.Objects().m_pObjects[item.m_nObject]); break;
                case EditMode::kPerspective: break;
            }
        }
    }

private:
    bool IsOnCurrentLayer(const CDataSector& sector) const { return sector.m_nLayer == document_.m_nLayer; }

    bool HasInfLogic(const CDataSector& sector) const {
        return !sector.m_strName.empty() && sectors_with_logic_.contains(sector.m_strName);
    }

    // The pen of all walls of the sector, if a rule gives them the same.
    std::optional<Pen> SelectSectorPen(const CDataSector& sector, bool selected) const {
        // The order of these tests decides: on another layer, and in vertex mode, even a selected
        // sector gets the pen of other layers, and a sector with both the door and the secret flag
        // gets the door's.
        if (!IsOnCurrentLayer(sector) || document_.m_nEditMode == EditMode::kVertex) return Pen::kOtherLayer;
        if (selected) return Pen::kSelected;
        if ((sector.m_nFlags1 & kDoorFlag) != 0) return Pen::kDoor;
        if ((sector.m_nFlags1 & kSecretFlag) != 0) return Pen::kSecret;
        return std::nullopt;
    }

    Pen SelectWallPen(const CDataWall& wall, bool has_logic) const {
        const CDataWall* mirror = MirrorOf(level_, wall);
        // A sign on either side counts, so two walls that link to each other agree. The test comes
        // before the one for logic, so a sign still shows on a sector that has logic.
        if (wall.m_sign.m_nTexture >= 0 || (mirror != nullptr && mirror->m_sign.m_nTexture >= 0)) return Pen::kSign;
        if (has_logic) return Pen::kDoor;
        return mirror != nullptr ? Pen::kAdjoined : Pen::kWall;
    }

    std::optional<Pixel> VisiblePixel(Point place) const {
        return viewport_.IsVisible(place + offset_) ? std::optional(viewport_.ToScreen(place + offset_)) : std::nullopt;
    }

    std::optional<MapPicture::Line> VisibleLine(const CDataSector& sector, const CDataWall& wall) const {
        const std::optional<Segment> ends = EndsOf(sector, wall);
        if (!ends) return std::nullopt;
        // Clipping works on a moved copy in level units, so the stored vertices stay as they are
        // and only the visible part of the wall is converted.
        Segment line{ends->left + offset_, ends->right + offset_};
        if (!ClipLine(line, viewport_.visible)) return std::nullopt;
        return MapPicture::Line{viewport_.ToScreen(line.left), viewport_.ToScreen(line.right)};
    }

    void DrawSector(const CDataSector& sector, bool selected) {
        const std::optional<Pen> pen = SelectSectorPen(sector, selected);
        const bool has_logic = HasInfLogic(sector);
        for (const CDataWall& wall : sector.m_pWalls) {
            if (const auto line = VisibleLine(sector, wall)) {
                picture_.LinesOf(pen ? *pen : SelectWallPen(wall, has_logic)).push_back(*line);
            }
        }
    }

    void FillSector(const CDataSector& sector) {
        const std::optional<MapColor> color = FillColor(sector, document_.m_nMapTool);
        if (!color) return;
        // Walls outside closed loops give no fill. The offset is not applied here: only DrawLevel
        // fills, and DrawMap leaves the offset at zero.
        for (const WallLoop loop : LoopsOf(sector)) {
            MapPicture::Fill fill{.color = *color};
            Bounds bounds;
            for (const Point corner : CornersOf(sector, loop)) {
                bounds.Add(corner);
                fill.corners.push_back(viewport_.ToScreen(corner));
            }
            // Unlike lines, fills are not cut to the view. A polygon whose box meets the visible
            // part is kept whole, so its corners can lie outside the picture.
            if (bounds.Meets(viewport_.visible)) picture_.fills.push_back(std::move(fill));
        }
    }

    // The two rings that show where a wall begins.
    void MarkStart(const CDataSector& sector, const CDataWall& wall) {
        const CDataVertex* vertex = ItemAt(sector.m_pVertices, wall.m_nLeft);
        if (const auto at = vertex != nullptr ? VisiblePixel(PlaceOf(*vertex)) : std::nullopt) {
            picture_.rings.push_back({*at, kRingRadius});
            picture_.rings.push_back({*at, kRingRadius - 1});
        }
    }

    void DrawSelectedSector(const CDataSector& sector) {
        DrawSector(sector, true);
        if (!sector.m_pWalls.empty()) MarkStart(sector, sector.m_pWalls.front());
    }

    void DrawSelectedWall(WallRef selected) {
        const CDataSector& sector = level_.m_pSectors[selected.sector];
        const CDataWall& wall = sector.m_pWalls[selected.wall];
        if (const auto line = VisibleLine(sector, wall)) picture_.LinesOf(Pen::kSelected).push_back(*line);
        MarkStart(sector, wall);
    }

    std::optional<Pixel> DrawVertex(const CDataVertex& vertex) {
        const std::optional<Pixel> at = VisiblePixel(PlaceOf(vertex));
        if (at) picture_.dots.push_back({*at, kPenColors[static_cast<std::size_t>(Pen::kWall)]});
        return at;
    }

    void DrawVertices() {
        for (const CDataSector& sector : level_.m_pSectors) {
            if (!IsOnCurrentLayer(sector)) continue;
            for (const CDataVertex& vertex : sector.m_pVertices) DrawVertex(vertex);
        }
    }

    void DrawSelectedVertex(const CDataSector& sector, int vertex) {
        if (!IsOnCurrentLayer(sector)) return;
        // The dot is drawn again with the selection because DrawDragged draws no level and needs
        // it at the moved place.
        if (const auto at = DrawVertex(sector.m_pVertices[vertex])) picture_.rings.push_back({*at, kRingRadius});
    }

    std::optional<Pixel> DrawObject(const CDataObjectItem& object) {
        // The layer is judged by the object as stored, not by the place it is dragged to.
        const auto at = IsOnLayer(level_, object, document_.m_nLayer) ? VisiblePixel(PlaceOf(object)) : std::nullopt;
        if (at) picture_.dots.push_back({*at, object.m_crColor, EqualsNoCase(object.m_strClass, "frame")});
        return at;
    }

    void DrawObjects() {
        for (const CDataObjectItem& object : document_.Objects().m_pObjects) DrawObject(object);
    }

    void DrawSelectedObject(const CDataObjectItem& object) {
        const std::optional<Pixel> at = DrawObject(object);
        if (!at) return;
        const double yaw = object.m_dYaw * kRadiansPerDegree;
        // Pixel rows count downwards, so the cosine is subtracted: a yaw of 0 points 15 pixels up,
        // and one of 90 points 15 pixels to the right.
        const Pixel tip{ToPixels(at->x + kHeadingLength * std::sin(yaw)),
                        ToPixels(at->y - kHeadingLength * std::cos(yaw))};
        picture_.rings.push_back({*at, kRingRadius});
        picture_.LinesOf(Pen::kSelected).push_back({*at, tip});
    }

    MapPicture& picture_;
    const Document& document_;
    const CDataLevel& level_;
    const MapViewport& viewport_;
    // In level units, added before the test for visibility, so that a dragged item is judged by
    // where it would lie.
    Point offset_;
    // These are views, not copies: the names they point to must outlive this object unchanged.
    std::set<std::string_view> sectors_with_logic_;
};

}  // namespace

MapPicture DrawMap(const Document& document, const Selection& selection, const MapViewport& viewport) {
    MapPicture picture;
    Draughtsman draughtsman(picture, document, viewport);
    draughtsman.DrawLevel();
    draughtsman.DrawSelection(selection);
    return picture;
}

void DrawDragged(MapPicture& picture, const Document& document, const Selection& selection, const MapViewport& viewport,
                 Point offset) {
    Draughtsman(picture, document, viewport, offset).DrawSelection(selection);
}

GridDots DrawGrid(const MapViewport& viewport) {
    const double cell = viewport.grid.step;
    const Point corner = viewport.ToWorld({0, 0});
    // Finds the first dot to the right of and below the top left pixel: with a cell of 8 and a
    // corner at (3, 21) it is (8, 16). z is rounded down because it falls towards the bottom of
    // the screen. The step is a divisor, so it must not be zero.
    const Point dot{std::ceil(corner.x / cell) * cell, std::floor(corner.z / cell) * cell};
    const Pixel first = viewport.ToScreen(dot);
    return {{std::max(first.x, 0), std::max(first.y, 0)}, viewport.m_nCellPixels};
}

bool ClipLine(Segment& line, const Bounds& bounds) {
    // The second pass interpolates between z values that the first has already cut, so both axes
    // hold at the end. A line cut down to a single point does not count. When the result is false
    // the line may still have been changed, so a caller that needs the original must pass a copy.
    return ClipAxis(line, bounds, &Point::z, &Point::x) && ClipAxis(line, bounds, &Point::x, &Point::z) &&
           line.left != line.right;
}

}  // namespace df::skarn
