#pragma once

#include <QWidget>

#include <array>
#include <map>
#include <span>
#include <vector>

#include "common/desktop/messages.h"
#include "kelvor/editing/stitching.h"
#include "kelvor/level/ui/progress_window.h"
#include "kelvor/mapper/ui/map_view.h"
#include "kelvor/mapper/view_commands.h"
#include "kelvor/toolkit/toolkit_state.h"

class QAbstractButton;
class QBoxLayout;
class QMenu;

namespace df::kelvor {

class PropertyEditors;
class StatusPanel;
class TINFWindow;
class TMapSelectWindow;
class TNewProjectDialog;
class TToolsWindow;

// The main window: the map between four bars of buttons and panels. It owns every other window of the program.
// Its commands are the members below, which the tables of the bars, the keys and the menus point at.
class TMapWindow : public QWidget {
    Q_OBJECT

public:
    using Handler = void (TMapWindow::*)();

    explicit TMapWindow(Workspace& workspace);

    // Checks the game's installation and acts on the command line. False when the program is to end at once.
    bool Start(const std::vector<Path>& arguments);
    void OpenProject(const Path& project_file);

    // Brings the map and the bars in line with the workspace.
    void RepaintMap();
    // The same, and refills the property editor: for when the selection or its fields have changed.
    void ShowChanges();
    // Until the next hint takes its place.
    void ShowStatus(const QString& text);
    // With the keyboard, so that the keys work at once.
    void ReturnToMap();
    void SwitchTo(Mode mode);

    // View and selection: map_window.cpp
    template <void (*Change)(Workspace&)>
    void View() {
        Change(workspace_);
        RepaintMap();
    }
    template <bool (*Choose)(Workspace&)>
    void Select() {
        if (Choose(workspace_)) ShowChanges();
    }
    template <int kRight, int kUp>
    void Scroll() {
        ScrollView(workspace_.edit, kRight, kUp);
        RepaintMap();
    }
    template <Mode kMode>
    void SwitchToMode() {
        SwitchTo(kMode);
    }
    template <Difficulty kFilter>
    void SetDiffFilter() {
        workspace_.edit.DiffFilter = kFilter;
        RepaintMap();
    }
    void SpeedButtonZoomInClick();
    void SpeedButtonZoomOutClick();
    void ZoomReset();
    void CenterViewOnCursor();
    void ZoomInOnCursor();
    void ClearMultiselection();
    void FindItem();

    // The project and the program: map_window_project.cpp
    void SpeedButtonExitClick();
    void SpeedButtonNewProjectClick();
    void SpeedButtonOpenClick();
    void SpeedButtonSaveClick();
    void SpeedButtonGOBTestClick();
    void SpeedButtonINFClick();
    void SpeedButtonOptionsClick();
    void SpeedButtonXToolsClick();
    void SBSaveMapBMPClick();
    void SpeedButtonAboutClick();
    void MapperHelp();

    // Editing operations and their dialogs: map_window_editing.cpp
    template <void (*Operation)(Level&, const EditState&, StitchedTextures), StitchedTextures kTextures>
    void Stitch() {
        Operation(workspace_.level, workspace_.edit, kTextures);
        ShowChanges();
    }
    template <DistributedValues kValues>
    void Distribute() {
        DistributeSectors(workspace_.level, workspace_.edit, kValues);
        ShowChanges();
    }
    void StitchBothWays();
    void InsertItem();
    void DeleteItem();
    void ExtrudeCurrentWall();
    void AdjoinKey();
    void UnAdjoinKey();
    void PopupAdjoinClick();
    void PopupUnAdjoinClick();
    void CloseCurrentSector();
    void GoToSectorByName();
    void SpeedButtonChecksClick();
    void SpeedButtonQueryClick();
    void SpeedButtonToolsClick();
    void OpenDeformationTools();
    void OpenFlippingTools();
    void OpenPolygonToolAtCursor();
    void SpeedButtonStatClick();
    void SpeedButtonLevelClick();
    void SpeedButtonGOLClick();
    void SpeedButtonLVLClick();
    void SpeedButtonMSGClick();
    void SpeedButtonTXTClick();

    // The property editors and the INF editor: map_window_editors.cpp
    void FillEditor();
    void FocusEditor();

    // The toolkit and the container managers: map_window_toolkit.cpp
    void SpeedButtonGobFMClick();
    void SpeedButtonLfdFMClick();
    void SpeedButtonTKTClick();

signals:
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab is a command.
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent* event) override;

private:
    struct Button;

    // map_window.cpp
    void ShowOpenedLevel();
    void ShowMode();
    void UpdateMapperControls();
    void FillPanels();

    // map_window_bars.cpp
    QWidget* MakeTopBar();
    QWidget* MakeLeftBar();
    QWidget* MakeRightBar();
    QWidget* MakeBottomBar();
    void AddButtons(QBoxLayout* bar, std::span<const Button> buttons);
    StatusPanel* AddPanel(QBoxLayout* bar, const char* name, const char* widest_text, const char* hint,
                          Handler click = nullptr);

    // map_window_menus.cpp
    void MakeMapMenu();
    void MakeDiffMenu();
    void MakeMapTypeMenu();

    // map_window_project.cpp
    bool EnsureDFInstallation();
    bool ShowOptions();
    bool LeaveLevel(std::string_view caption);
    void StoreSettings(void (*write)(const Settings&));

    // map_window_editing.cpp
    int AdjoinWalls();
    int UnAdjoinWalls();
    TToolsWindow& Tools();
    void EditSmallTextFile(const Path& file);

    // map_window_editors.cpp
    void MakeEditors();
    void PrepareEditorsForLevel();
    void ShowModeEditor();
    bool EditorsMayClose();
    void HideEditors();
    void ShowINFEditor();

    // map_window_toolkit.cpp
    void ManageContainer(const Path& gob_or_lfd);

    // map_window_import.cpp
    void ImportWADMap(const Path& wad);

    Workspace& workspace_;
    ToolkitState toolkit_state_;
    MessageBoxes boxes_{this};
    TProgressWindow* ProgressWindow;
    MapView* Map;
    PropertyEditors* editors_ = nullptr;
    TINFWindow* INFWindow = nullptr;
    TNewProjectDialog* NewProjectDialog = nullptr;  // made on first use; it keeps its choices
    TToolsWindow* ToolsWindow = nullptr;            // likewise
    TMapSelectWindow* MapSelectWindow = nullptr;    // likewise

    StatusPanel* PanelLevelName = nullptr;
    StatusPanel* PanelZoom = nullptr;
    StatusPanel* PanelGrid = nullptr;
    StatusPanel* PanelOBLayer = nullptr;
    StatusPanel* PanelMapType = nullptr;
    StatusPanel* PanelLayer = nullptr;
    StatusPanel* PanelX = nullptr;
    StatusPanel* PanelZ = nullptr;
    StatusPanel* PanelMulti = nullptr;
    StatusPanel* PanelMultiMode = nullptr;
    StatusPanel* PanelText = nullptr;
    std::array<QAbstractButton*, 4> mode_buttons_{};  // in the order of Mode
    std::vector<QWidget*> level_controls_;            // enabled while a level is open

    std::map<int, Qt::KeyboardModifiers> keys_down_;  // each with the modifiers that it went down with
    bool settings_failure_reported_ = false;
};

}  // namespace df::kelvor
