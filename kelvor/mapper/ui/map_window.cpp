/*
 * Builds the main window and keeps its bars, title, property editor and picture in step with the
 * workspace. A command changes the workspace first and then refreshes to the depth it needs:
 * RepaintMap fills the panels and redraws, ShowChanges refills the property editor before that,
 * and ShowMode also sets the mode button, the title and the editor of the mode. The constructor
 * makes the bars before the first refresh, because the panels and mode buttons are null until
 * then.
 */
#include "kelvor/mapper/ui/map_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/mapper/selection_commands.h"
#include "kelvor/mapper/ui/status_panel.h"
#include "kelvor/workspace/multiselection.h"
#include "kelvor/workspace/settings_file.h"
#include "kelvor/workspace/ui/placement.h"

namespace df::kelvor {
namespace {

constexpr Placement kPlacement = {"KELVOR Mapper", {0, 72, 629, 440}};
constexpr int kZoomStepsOnCursor = 4;

// In the order of their enumerations.
constexpr const char* kModeNames[] = {"SECTORS", "WALLS", "VERTICES", "OBJECTS"};
constexpr const char* kDifficultyNames[] = {"All", "Easy", "Med", "Hard"};
constexpr const char* kMapTypeNames[] = {"Nor", "Lig", "Dam", "2 A", "S&P"};

QString ZoomText(const EditState& edit) {
    return FromLatin1(Fixed(edit.Zoom, 3, -6));
}

}  // namespace

TMapWindow::TMapWindow(Workspace& workspace)
    : workspace_(workspace),
      ProgressWindow(new TProgressWindow(this)),
      Map(Named<MapView>("Map", workspace, *ProgressWindow, this)) {
    setObjectName("MapWindow");
    // The window itself takes the keyboard, so that its key handlers get the keys; the buttons of
    // the bars refuse the focus.
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(MakeTopBar(), 0, 0, 1, 3);
    layout->addWidget(MakeLeftBar(), 1, 0);
    layout->addWidget(Map, 1, 1);
    layout->addWidget(MakeRightBar(), 1, 2);
    layout->addWidget(MakeBottomBar(), 2, 0, 1, 3);
    MakeMapMenu();
    MakeDiffMenu();
    MakeMapTypeMenu();
    MakeEditors();

    connect(Map, &MapView::SelectionChanged, this, Command(this, &TMapWindow::ShowChanges));
    connect(Map, &MapView::PointedAt, this, [this](MapPoint point) {
        PanelX->Show(FromLatin1(Fixed(point.x, 2, 5)));
        PanelZ->Show(FromLatin1(Fixed(point.z, 2, 5)));
    });
    UpdateMapperControls();
    RestorePlacement(*this, workspace.settings, kPlacement);
}

void TMapWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    ReportErrors(this, [&] {
        if (!LeaveLevel("KELVOR Mapper - Exit Mapper")) return;
        // Accepted before anything is stored, so a failure in storing the settings doesn't turn
        // the close back into a refusal.
        event->accept();
        StoreSettings(WriteSessionKeys);
        StorePlacement(*this, workspace_.settings, kPlacement);
    });
    if (event->isAccepted()) emit Closed();
}

void TMapWindow::RepaintMap() {
    FillPanels();
    Map->Redraw();
}

void TMapWindow::ShowChanges() {
    FillEditor();
    RepaintMap();
}

void TMapWindow::ShowStatus(const QString& text) {
    PanelText->Show(text);
}

void TMapWindow::ReturnToMap() {
    activateWindow();
    setFocus();
}

// When SwitchMode returns false, the button, the title and the editor stay as they are.
void TMapWindow::SwitchTo(Mode mode) {
    if (SwitchMode(workspace_, mode)) ShowMode();
}

// Sets the mode directly, not through SwitchTo, because the whole display has to be brought up
// even if the mode was already sectors. The editors are prepared for the level before ShowMode
// fills them.
void TMapWindow::ShowOpenedLevel() {
    workspace_.edit.MapMode = Mode::kSectors;
    CenterViewOnLevel(workspace_);
    ZoomReset();
    PrepareEditorsForLevel();
    UpdateMapperControls();
    ShowMode();
}

void TMapWindow::ShowMode() {
    const int mode = static_cast<int>(workspace_.edit.MapMode);
    mode_buttons_[mode]->setChecked(true);
    setWindowTitle("KELVOR - " + FromPath(workspace_.edit.ProjectFile) + " : " + kModeNames[mode]);
    ShowModeEditor();
    ShowChanges();
    // Last, so that the keyboard ends up with the map window whatever the editors did before.
    ReturnToMap();
}

void TMapWindow::UpdateMapperControls() {
    const bool loaded = workspace_.level.LevelLoaded;
    for (QWidget* control : level_controls_) control->setEnabled(loaded);
    // The first button is that of the sectors. Checking it from code doesn't emit clicked, so no
    // mode command runs.
    mode_buttons_.front()->setChecked(true);
    PanelLevelName->Show(loaded ? FromMessage(workspace_.edit.LevelName) : "");
    if (!loaded) {
        setWindowTitle("KELVOR");
        for (QLabel* panel : {PanelLayer, PanelOBLayer, PanelZoom, PanelGrid, PanelMapType, PanelX, PanelZ}) {
            panel->clear();
        }
    }
    RepaintMap();
}

// Without a level only the two multiselection panels are written, so the others stay cleared.
// PanelZoom isn't filled here: a command that changes the zoom has to write it itself.
void TMapWindow::FillPanels() {
    const EditState& edit = workspace_.edit;
    PanelMulti->Show(QString::number(MultiselectionCount(edit)));
    // The value of the enumerator is the code of the character to show.
    PanelMultiMode->Show(QChar(static_cast<char>(edit.MultiselMode)));
    if (!workspace_.level.LevelLoaded) return;
    PanelLayer->Show(QString::number(edit.CurrentLayer), edit.ShowShadow);
    PanelGrid->Show(QString::number(edit.GridSize), edit.GridOn);
    PanelOBLayer->Show(kDifficultyNames[static_cast<int>(edit.DiffFilter)], edit.ShowOBShadow);
    PanelMapType->Show(kMapTypeNames[static_cast<int>(edit.MapType)]);
}

void TMapWindow::SpeedButtonZoomInClick() {
    if (!ZoomIn(workspace_.edit)) return;
    PanelZoom->Show(ZoomText(workspace_.edit));
    RepaintMap();
}

void TMapWindow::SpeedButtonZoomOutClick() {
    if (!ZoomOut(workspace_.edit)) return;
    PanelZoom->Show(ZoomText(workspace_.edit));
    RepaintMap();
}

void TMapWindow::ZoomReset() {
    workspace_.edit.Zoom = 1;
    PanelZoom->Show("1,000");
    RepaintMap();
}

void TMapWindow::CenterViewOnCursor() {
    CenterViewOn(workspace_.edit, Map->PointUnderCursor());
    RepaintMap();
}

// Centres first, while the mouse still points at the wanted spot of the old view. Up to four zoom
// steps follow; one that ZoomIn refuses changes nothing. That makes at most five redraw requests,
// one for the centring and four for the steps.
void TMapWindow::ZoomInOnCursor() {
    CenterViewOnCursor();
    for (int step = 0; step < kZoomStepsOnCursor; ++step) SpeedButtonZoomInClick();
}

void TMapWindow::ClearMultiselection() {
    ResetMultiselection(workspace_.edit);
    ShowChanges();
}

// Select refreshes only if its function returns true. The sector search asks for a name and does
// its own refresh.
void TMapWindow::FindItem() {
    switch (workspace_.edit.MapMode) {
        case Mode::kSectors: return GoToSectorByName();
        case Mode::kWalls: return Select<GoToMirrorWall>();
        case Mode::kVertices: return Select<GoToCoincidentVertex>();
        case Mode::kObjects: return Select<SelectPlayerStart>();
    }
}

}  // namespace df::kelvor
