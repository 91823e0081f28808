#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "common/base/prompter.h"
#include "skarn/document/app_state.h"
#include "skarn/document/document.h"
#include "skarn/views/geometry/alignment.h"
#include "skarn/views/geometry/passages.h"
#include "skarn/views/geometry/shapes.h"
#include "skarn/views/geometry/transforms.h"
#include "skarn/views/map/picking.h"
#include "skarn/views/map/picture.h"
#include "skarn/views/map/viewport.h"

namespace df::skarn {

enum class FlipDirection { kTopToBottom, kLeftToRight };

// The editing controller of one map view: its selection, and everything that can be done with it. It knows no window;
// the view has the pane apply its edits before an operation, and repaints after it. An operation that changes the
// level marks the document modified; one that is refused throws and leaves the level as it was.
class CMapEditor {
public:
    CMapEditor(Document& document, AppState& app) : m_pDoc(document), app_(app) {}
    CMapEditor(const CMapEditor&) = delete;
    CMapEditor& operator=(const CMapEditor&) = delete;
    ~CMapEditor();

    // Makes this selection the one that the document, its pane and its INF editor work on.
    void MakeCurrent() { m_pDoc.m_pSelection = &m_pSelection; }
    bool IsCurrent() const { return m_pDoc.m_pSelection == &m_pSelection; }

    MapViewport Viewport() const { return {m_pDoc, surface}; }
    // With the selection a second time while it is being dragged.
    MapPicture Draw(const MapViewport& viewport);
    // Only while m_bObjectsDirty is set.
    void AssignObjectsToSectors();
    // Selects the sector, on its layer and in the middle of the view.
    void FindSector(int sector);

    // The mouse: map_editor_mouse.cpp. With `toggle` the item joins or leaves the selection.
    void Select(Pixel pixel, bool toggle);
    void SelectRect(const PixelRect& rect);
    void Drag(Pixel pixel);
    // Returns whether anything moved.
    bool EndDrag();
    void CancelDrag() { m_ptDrag = m_ptAnchor; }

    // The application's clipboard: map_editor_clipboard.cpp.
    void Copy();
    // The mode that Paste will switch to; none when there is nothing to paste.
    std::optional<EditMode> PasteMode() const;
    void Paste();

    // Deleting, inserting and linking: map_editor_structure.cpp.
    void DeleteSelection(Prompter& prompter);
    bool CanInsert() const;
    // In wall, vertex and object mode. A sector is inserted with CreatePolygon.
    void InsertItem();
    bool CanLink() const;
    bool CanUnlink() const;
    void LinkSelectedWall();
    void UnlinkWall();

    // New sectors: map_editor_shapes.cpp. Polygons and cylinders appear in the middle of the view.
    void CreatePolygon(const PolygonShape& shape);
    void CreateCylinder(const CylinderShape& shape);
    void ExtrudeWall(double distance);
    // Whether two walls of different sectors are selected, as the following ask for.
    bool CanConnect() const;
    // Throws when one of the two is linked. The passage is named as in "a door".
    void RequireUnlinkedWalls(std::string_view passage) const;
    // That of the lower of their two sectors.
    double PassageHeight() const;
    void CreateDoor(const PassageShape& shape, PassageType type);
    void CreateStaircase(const PassageShape& shape, int steps);
    void CreateElevator(const PassageShape& shape, PassageType type);

    // The selected sectors as a whole: map_editor_transforms.cpp.
    void Flip(FlipDirection direction);
    // Counter-clockwise.
    void Rotate(int degrees);
    void Scale(double factor, bool snap);
    void Distribute(bool altitudes, DistributionTarget target, bool light);
    // In sector and in wall mode.
    void AlignTextures(WallParts vertical, WallParts horizontal, const TextureWidths& width_of);

    Selection m_pSelection;
    MapSurface surface;
    // To be set when something else may have moved objects or sectors.
    bool m_bObjectsDirty = true;

private:
    // The selection's entries that name an item of the edit mode.
    Selection SelectedItems() const;
    // Empty outside sector mode.
    std::vector<int> SelectedSectors() const;
    // In wall mode, while it is the only entry.
    std::optional<WallRef> SelectedWall() const;
    // Those of the sectors, found afresh, if the settings have them move along.
    std::vector<CDataObjectItem*> ObjectsMovingWith(const std::set<int>& sectors);

    // Makes the change on a copy of the level, which replaces the level unless the change throws. The level's logic
    // then follows the walls that changed places.
    void Restructure(const std::function<void(CDataLevel&)>& change);
    void MarkChanged();

    Point PointerPlace(Pixel pixel) const;
    void DeleteWalls(Prompter& prompter);
    void CreatePassage(std::string_view passage, const std::function<void(CDataLevel&, const PassageSite&)>& build);
    void Transform(const std::function<Point(Point place, Point centre)>& map, bool mirrors,
                   const std::function<double(double)>& turn_yaw);

    Document& m_pDoc;
    AppState& app_;
    // Where the button went down and where it has been dragged to, snapped while the grid is on.
    Point m_ptAnchor;
    Point m_ptDrag;
};

}  // namespace df::skarn
