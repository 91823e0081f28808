/*
 * Defines the sector, wall and vertex editors, which differ in the sheet and the form they hand to
 * PropertyEditor. The forms and their fact panels are constants, while each editor gets a new
 * sheet on the same workspace as the editor itself. All further behaviour comes from the base
 * class, apart from what the sector editor does after a commit.
 */
#include "kelvor/editors/ui/properties/geometry_editors.h"

#include "kelvor/editors/properties/sector_sheet.h"
#include "kelvor/editors/properties/vertex_sheet.h"
#include "kelvor/editors/properties/wall_sheet.h"

namespace df::kelvor {
namespace {

// A named constant rather than a temporary, because the form below refers to it for as long as the
// program runs.
constexpr FactPanel kSectorFacts[] = {{"Number of VX", "PanelVXNum"}, {"Number of WL", "PanelWLnum"}};
constexpr EditorForm kSectorForm{
    .caption = "SC sss",
    .grid_name = "SCEd",
    .help_context = "kelvor_help_SCeditor",
    .placement = {"Sector Editor", QRect(0, 72, 186, 412)},
    .facts = kSectorFacts,
    .slaves_caption = "slave:",
};

constexpr FactPanel kWallFacts[] = {
    {"Sector Name", "PanelSCName"}, {"Floor & Ceiling", "PanelFloorAlt"}, {"Height", "PanelHeight"},
    {"Length", "PanelLength"},      {"L & R Vertices", "PanelLRVX"},
};
constexpr EditorForm kWallForm{
    .caption = "WL ww of SC sss",
    .grid_name = "WLEd",
    .help_context = "kelvor_help_WLeditor",
    .placement = {"Wall Editor", QRect(0, 72, 186, 494)},
    .facts = kWallFacts,
    .slaves_caption = "Trigger",
};

constexpr FactPanel kVertexFacts[] = {
    {"Sector Name", "PanelSCName"},
    {"Floor & Ceiling", "PanelFloorAlt"},
    {"Left of Wall", "PanelLeftOfWL"},
    {"Right of Wall", "PanelRightOfWL"},
};
// Sets no slaves_caption, unlike the other two forms, so that field keeps its default.
constexpr EditorForm kVertexForm{
    .caption = "VX vv of SC sss",
    .grid_name = "VXEd",
    .help_context = "kelvor_help_VXeditor",
    .placement = {"Vertex Editor", QRect(0, 72, 186, 156)},
    .facts = kVertexFacts,
};

}  // namespace

// The sheet is owned by the base class from here on.
TSectorEditor::TSectorEditor(Workspace& workspace, QWidget* owner)
    : PropertyEditor(workspace, std::make_unique<SectorSheet>(workspace), kSectorForm, owner) {}

TWallEditor::TWallEditor(Workspace& workspace, QWidget* owner)
    : PropertyEditor(workspace, std::make_unique<WallSheet>(workspace), kWallForm, owner) {}

TVertexEditor::TVertexEditor(Workspace& workspace, QWidget* owner)
    : PropertyEditor(workspace, std::make_unique<VertexSheet>(workspace), kVertexForm, owner) {}

}  // namespace df::kelvor
