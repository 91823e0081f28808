/*
 * Runs the editing commands of the main window and opens their dialogs. A command passes the
 * workspace or level, with the current item or the selection, to an editing function and then
 * refreshes the window; inserting, deleting and extruding do so only when the function returns
 * true. Questions to the user go through boxes_. The tools window is made once and kept, while the
 * other dialogs live for a single call.
 */
#include "common/base/error.h"
#include "common/desktop/cursors.h"
#include "kelvor/editing/adjoins.h"
#include "kelvor/editing/outline.h"
#include "kelvor/editing/query.h"
#include "kelvor/editing/ui/checks_window.h"
#include "kelvor/editing/ui/find_window.h"
#include "kelvor/editing/ui/level_editor_window.h"
#include "kelvor/editing/ui/query_window.h"
#include "kelvor/editing/ui/small_text_editor.h"
#include "kelvor/editing/ui/stat_window.h"
#include "kelvor/editing/ui/tools_window.h"
#include "kelvor/editing/whole_items.h"
#include "kelvor/mapper/selection_commands.h"
#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {
namespace {

// Walls and vertices are numbered within their sector, so the sector has to go along. Both helpers
// read the current sector and differ in the second index.
SectorItem CurrentWall(const EditState& edit) {
    return {edit.CurSC, edit.CurWL};
}

SectorItem CurrentVertex(const EditState& edit) {
    return {edit.CurSC, edit.CurVX};
}

bool InsertInMode(Workspace& workspace, Prompter& prompter) {
    switch (workspace.edit.MapMode) {
        case Mode::kSectors: return InsertSectors(workspace, prompter);
        case Mode::kWalls: return SplitWall(workspace, CurrentWall(workspace.edit), prompter);
        case Mode::kVertices: return InsertVertex(workspace, CurrentVertex(workspace.edit), prompter);
        // Objects are handled after the switch, so that every path returns a value.
        case Mode::kObjects: break;
    }
    return InsertObjects(workspace, prompter);
}

bool DeleteInMode(Workspace& workspace, Prompter& prompter) {
    switch (workspace.edit.MapMode) {
        case Mode::kSectors: return DeleteSectors(workspace, prompter);
        case Mode::kWalls: return DeleteWall(workspace, CurrentWall(workspace.edit), prompter);
        case Mode::kVertices: return DeleteVertex(workspace, CurrentVertex(workspace.edit), prompter);
        case Mode::kObjects: break;
    }
    return DeleteObjects(workspace, prompter);
}

}  // namespace

void TMapWindow::InsertItem() {
    // The cursor object lives to the end of the function, so the wait cursor also covers the
    // refresh.
    const WaitCursor busy;
    if (InsertInMode(workspace_, boxes_)) ShowChanges();
}

void TMapWindow::DeleteItem() {
    const WaitCursor busy;
    if (DeleteInMode(workspace_, boxes_)) ShowChanges();
}

void TMapWindow::ExtrudeCurrentWall() {
    if (workspace_.edit.MapMode != Mode::kWalls) return;
    if (ExtrudeWall(workspace_, CurrentWall(workspace_.edit), boxes_)) ShowChanges();
}

// Refreshes the map and the panels but leaves the property editor as it is.
void TMapWindow::CloseCurrentSector() {
    if (workspace_.edit.MapMode != Mode::kSectors) return;
    if (CloseSector(workspace_.level, workspace_.edit.CurSC, boxes_)) RepaintMap();
}

// Handles the current wall first and then the multiselection, and returns the sum: 1 for the
// current wall and 3 for the others give 4. The mode isn't checked here; the key commands do that
// before they call. The refresh comes even when the sum is 0.
int TMapWindow::AdjoinWalls() {
    const WaitCursor busy;
    int made = MakeAdjoin(workspace_.level, CurrentWall(workspace_.edit)) ? 1 : 0;
    made += MultiMakeAdjoin(workspace_.level, workspace_.edit);
    ShowChanges();
    return made;
}

int TMapWindow::UnAdjoinWalls() {
    const WaitCursor busy;
    int removed = UnAdjoin(workspace_.level, CurrentWall(workspace_.edit), boxes_) ? 1 : 0;
    removed += MultiUnAdjoin(workspace_.level, workspace_.edit, boxes_);
    ShowChanges();
    return removed;
}

void TMapWindow::AdjoinKey() {
    if (workspace_.edit.MapMode == Mode::kWalls) ShowStatus(QString::number(AdjoinWalls()) + " ADJOIN(S) MADE");
}

void TMapWindow::UnAdjoinKey() {
    if (workspace_.edit.MapMode == Mode::kWalls) ShowStatus(QString::number(UnAdjoinWalls()) + " ADJOIN(S) REMOVED");
}

// Drops the count, since the menu command doesn't report it.
void TMapWindow::PopupAdjoinClick() {
    AdjoinWalls();
}

void TMapWindow::PopupUnAdjoinClick() {
    UnAdjoinWalls();
}

void TMapWindow::StitchBothWays() {
    // Called directly, not through Stitch, so that both directions share the one refresh at the
    // end.
    StitchHorizontalFromStart(workspace_.level, workspace_.edit, kAllTextures);
    Stitch<StitchVertical, kAllTextures>();
}

// Made on first use and owned by the main window. The connections are made in the same branch:
// repeated on each call, they would run the commands several times for one signal.
TToolsWindow& TMapWindow::Tools() {
    if (ToolsWindow == nullptr) {
        ToolsWindow = new TToolsWindow(workspace_, this);
        connect(ToolsWindow, &TToolsWindow::LevelChanged, this, Command(this, &TMapWindow::ShowChanges));
        connect(ToolsWindow, &TToolsWindow::ChecksRequested, this, Command(this, &TMapWindow::SpeedButtonChecksClick));
    }
    return *ToolsWindow;
}

void TMapWindow::SpeedButtonToolsClick() {
    Tools().exec();
}

void TMapWindow::OpenDeformationTools() {
    Tools().TurnTo(TToolsWindow::Page::kDeformations);
    Tools().exec();
}

void TMapWindow::OpenFlippingTools() {
    Tools().TurnTo(TToolsWindow::Page::kFlipping);
    Tools().exec();
}

void TMapWindow::OpenPolygonToolAtCursor() {
    Tools().TurnTo(TToolsWindow::Page::kPolygon);
    // The mouse position is taken before exec(), which blocks until the dialog closes, with the
    // mouse somewhere else by then.
    Tools().SetPolygonCenter(SnapToGrid(workspace_.edit, Map->PointUnderCursor()));
    Tools().exec();
}

void TMapWindow::SpeedButtonChecksClick() {
    TChecksWindow checks(ConsistencyReport(workspace_.level, *ProgressWindow), this);
    // The checks may have given the current object a sector.
    if (workspace_.edit.MapMode == Mode::kObjects) FillEditor();
    RepaintMap();
    if (checks.exec() != QDialog::Accepted) return;
    const FaultyItem item = checks.ChosenItem().value();
    // The mode is switched before the item becomes current. SwitchTo refreshes only if the mode
    // changes, and then still with the old item, so ShowChanges is needed in either case.
    SwitchTo(item.mode);
    MakeCurrent(workspace_.edit, item);
    ShowChanges();
}

void TMapWindow::SpeedButtonQueryClick() {
    if (workspace_.edit.MapMode == Mode::kVertices) {
        // Thrown before the query window is made, so the selection stays untouched.
        throw Error("Query is not allowed in VX Mode!", std::string(kQueryCaption));
    }
    if (TQueryWindow(workspace_, this).exec() == QDialog::Accepted) ShowChanges();
}

void TMapWindow::GoToSectorByName() {
    TFindWindow find(workspace_.level, this);
    find.exec();
    // The name decides, not the result of exec(): an empty one skips the search, and if GoToSector
    // returns false nothing is refreshed.
    const std::string name = find.FindSectorName();
    if (!name.empty() && GoToSector(workspace_, name)) ShowChanges();
}

void TMapWindow::SpeedButtonStatClick() {
    TStatWindow(workspace_.level, this).exec();
}

void TMapWindow::SpeedButtonLevelClick() {
    TLevelEditorWindow(workspace_.level, this).exec();
}

void TMapWindow::EditSmallTextFile(const Path& file) {
    // A temporary dialog: exec() returns when it is closed, and it is destroyed at the end of the
    // statement.
    TSmallTextEditor(file, this).exec();
}

void TMapWindow::SpeedButtonGOLClick() {
    EditSmallTextFile(LevelFile(workspace_.edit, ".GOL"));
}

void TMapWindow::SpeedButtonLVLClick() {
    EditSmallTextFile(workspace_.edit.ProjectDir / "JEDI.LVL");
}

void TMapWindow::SpeedButtonMSGClick() {
    EditSmallTextFile(workspace_.edit.ProjectDir / "TEXT.MSG");
}

void TMapWindow::SpeedButtonTXTClick() {
    // Named after the project file: MINE.KVP gives MINE.TXT. The two files above have fixed names
    // in the project directory.
    EditSmallTextFile(WithExtension(workspace_.edit.ProjectFile, ".TXT"));
}

}  // namespace df::kelvor
