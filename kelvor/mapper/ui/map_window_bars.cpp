/*
 * Builds the four bars around the map from tables of buttons, with status panels placed between
 * the groups. Each Make function creates a bar widget with a box layout, appends controls in the
 * order they are to appear, and returns the widget for the window's grid. On the way it stores the
 * panel pointers, the mode buttons and level_controls_, which the refreshing code of the window
 * uses later. Clicks go through Command to members of the window, so the bars hold no state of
 * their own.
 */
#include <QBoxLayout>
#include <QToolButton>

#include "common/desktop/controls.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "kelvor/mapper/ui/map_window.h"
#include "kelvor/mapper/ui/status_panel.h"
#include "kelvor/workspace/ui/time_panel.h"

namespace df::kelvor {
namespace {

using W = TMapWindow;

// Buttons marked kWithLevel go into level_controls_, which is enabled and disabled as a whole when
// a level is opened or closed.
enum Availability { kAlways, kWithLevel };

// The sixteen controls of a side bar have to fit the window's default height.
constexpr int kButtonHeight = 23;
constexpr int kIconSize = 18;
// Both the space between groups and the least room added to the text height of a button. In the
// right bar, 16 controls of 23 make 368; four gaps of 3 and the two margins of 1 bring it to 382.
// Another control or a larger gap adds to the height that the window needs.
constexpr int kGap = 3;

// Sets the width of the panels in the right bar, so that they match. A longer name in the
// difficulty or map type tables needs a longer text here.
constexpr char kSidePanelText[] = "Hard";

// The layout belongs to the new widget, and the widget to the window. Callers keep just the layout
// and get the widget back through parentWidget().
QBoxLayout* NewBar(const char* name, QBoxLayout::Direction direction, QWidget* window) {
    auto* bar = new QBoxLayout(direction, Named<QWidget>(name, window));
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(0);
    return bar;
}

bool IsSideBar(const QBoxLayout* bar) {
    return bar->direction() == QBoxLayout::TopToBottom;
}

}  // namespace

// One row of a button table; the order of the rows is the order on the bar. The tables are static,
// so the rows and their texts outlast the function that reads them.
struct TMapWindow::Button {
    // Becomes the object name, by which findChild can find the button; it has to be unique in the
    // window.
    const char* name;
    const char* icon;
    // An empty caption gives a button with the icon alone.
    const char* caption;
    Availability availability;
    // A command without parameters. Templates such as Scroll and View fit in here because each set
    // of template arguments makes a member function of its own.
    Handler click;
    const char* hint;
};

QWidget* TMapWindow::MakeTopBar() {
    static constexpr Button kExit[] = {
        {"SpeedButtonExit", "exit", "", kAlways, &W::SpeedButtonExitClick, "Exit|Exit Level Map Editor"},
    };
    static constexpr Button kProject[] = {
        {"SpeedButtonNewProject", "new", "", kAlways, &W::SpeedButtonNewProjectClick,
         "New...|Create a New KELVOR project (.KVP)"},
        {"SpeedButtonOpen", "open", "", kAlways, &W::SpeedButtonOpenClick, "Open...|Show the Open Project dialog box"},
        {"SpeedButtonSave", "save", "", kWithLevel, &W::SpeedButtonSaveClick, "Save|Save the current project"},
        {"SpeedButtonChecks", "map_checks", "", kWithLevel, &W::SpeedButtonChecksClick, "Consistency Checks"},
        {"SpeedButtonGOBTest", "play", "Gob (Test)", kWithLevel, &W::SpeedButtonGOBTestClick,
         "GOB (and Test)|Create the user GOB file in DF installed directory (and test it)"},
        {"SpeedButtonGobFM", "gob", "GOB", kAlways, &W::SpeedButtonGobFMClick,
         "GOB File Manager|Show the GOB File Manager"},
        {"SpeedButtonLfdFM", "lfd", "LFD", kAlways, &W::SpeedButtonLfdFMClick,
         "LFD File Manager|Show the LFD File Manager"},
        {"SpeedButtonTKT", "map_toolkit", "Toolkit", kAlways, &W::SpeedButtonTKTClick,
         "Toolkit|Show the KELVOR Toolkit"},
    };
    static constexpr Button kHelp[] = {
        {"SpeedButtonHelp", "help", "", kAlways, &W::MapperHelp, "Help"},
        {"SpeedButtonAbout", "about", "", kAlways, &W::SpeedButtonAboutClick, "About...|Show the About dialog box"},
    };

    QBoxLayout* bar = NewBar("PanelTop", QBoxLayout::LeftToRight, this);
    AddButtons(bar, kExit);
    bar->addSpacing(kGap);
    AddButtons(bar, kProject);
    // Takes up the spare width, which pushes the help buttons and the two panels to the right end.
    bar->addStretch();
    AddButtons(bar, kHelp);
    PanelLevelName = AddPanel(bar, "PanelLevelName", "NARSHADA.", "Level Name|Name of the current level");
    // AddPanel has cleared the tooltip, so a panel that is to have one gets it afterwards.
    PanelLevelName->setToolTip("Level Name");
    PanelZoom = AddPanel(bar, "PanelZoom", "128.000", "Zoom|Current Zoom factor");
    return bar->parentWidget();
}

QWidget* TMapWindow::MakeLeftBar() {
    static constexpr Button kModes[] = {
        {"SpeedButtonSC", "mode_sector", "SC", kWithLevel, &W::SwitchToMode<Mode::kSectors>,
         "Sectors|Switch to Sector Mode"},
        {"SpeedButtonWL", "mode_wall", "WL", kWithLevel, &W::SwitchToMode<Mode::kWalls>, "Walls|Switch to Wall Mode"},
        {"SpeedButtonVX", "mode_vertex", "VX", kWithLevel, &W::SwitchToMode<Mode::kVertices>,
         "Vertices|Switch to Vertex Mode"},
        {"SpeedButtonOB", "mode_object", "OB", kWithLevel, &W::SwitchToMode<Mode::kObjects>,
         "Objects|Switch to Object Mode"},
    };
    static constexpr Button kTools[] = {
        {"SpeedButtonQuery", "find", "Qry", kWithLevel, &W::SpeedButtonQueryClick, "Query Tool"},
        {"SpeedButtonTools", "map_tools", "", kWithLevel, &W::SpeedButtonToolsClick, "Tools|Pops up a Tools menu"},
        {"SpeedButtonXTools", "external_tools", "", kAlways, &W::SpeedButtonXToolsClick,
         "External Tools|Pops up an External Tools menu"},
    };
    static constexpr Button kTexts[] = {
        {"SpeedButtonINF", "text_inf", "Inf", kWithLevel, &W::SpeedButtonINFClick,
         "Edit INF|Edit the project .INF file"},
        {"SpeedButtonGOL", "text_gol", "Gol", kWithLevel, &W::SpeedButtonGOLClick,
         "Edit GOL|Edit the project .GOL file"},
        {"SpeedButtonLVL", "text_lvl", "Lvl", kWithLevel, &W::SpeedButtonLVLClick,
         "Edit JEDI.LVL|Edit the project JEDI.LVL file"},
        {"SpeedButtonMSG", "text_msg", "Msg", kWithLevel, &W::SpeedButtonMSGClick,
         "Edit TEXT.MSG|Edit the project TEXT.MSG file"},
        {"SpeedButtonTXT", "text_txt", "Txt", kWithLevel, &W::SpeedButtonTXTClick,
         "Edit TXT|Edit the project description .TXT file"},
        {"SpeedButtonLevel", "text_header", "Hd", kWithLevel, &W::SpeedButtonLevelClick,
         "Edit Header|Edit the headers of LEV and O files"},
    };
    static constexpr Button kOthers[] = {
        {"SpeedButtonOptions", "map_options", "", kAlways, &W::SpeedButtonOptionsClick,
         "Options...|Show the Options dialog Box"},
        {"SpeedButton1", "map_statistics", "", kAlways, &W::SpeedButtonStatClick,
         "Statistics|Show Statistics on the currently loaded project"},
        {"SBSaveMapBMP", "map_picture", "", kWithLevel, &W::SBSaveMapBMPClick, "Save Map As BMP..."},
    };

    QBoxLayout* bar = NewBar("PanelLeft", QBoxLayout::TopToBottom, this);
    AddButtons(bar, kModes);
    // Row i of kModes becomes mode_buttons_[i], and ShowMode indexes that array with the value of
    // Mode. The rows therefore have to keep the order of the enumeration: a swap of two rows would
    // light the wrong button. The buttons must already be on the bar, since they are looked up by
    // name.
    for (std::size_t mode = 0; mode < mode_buttons_.size(); ++mode) {
        mode_buttons_[mode] = findChild<QAbstractButton*>(kModes[mode].name);
        mode_buttons_[mode]->setCheckable(true);
        // Auto-exclusive buttons with the same parent form one group, so checking one unchecks the
        // other three. The remaining buttons of this bar aren't checkable and stay out of it.
        mode_buttons_[mode]->setAutoExclusive(true);
    }
    // The tables have 3, 6 and 3 rows and so are of different types; as spans they can share one
    // loop. Naming the type in the first element settles it for the list.
    for (const std::span<const Button> group : {std::span<const Button>(kTools), {kTexts}, {kOthers}}) {
        bar->addSpacing(kGap);
        AddButtons(bar, group);
    }
    bar->addStretch();
    return bar->parentWidget();
}

QWidget* TMapWindow::MakeRightBar() {
    // The zoom buttons have commands of their own because these also write PanelZoom. The grid and
    // layer buttons can use View, whose repaint fills their panels.
    static constexpr Button kZoom[] = {
        {"SpeedButtonZoomIn", "zoom_in", "", kWithLevel, &W::SpeedButtonZoomInClick, "Zoom In|Zoom In (more detailed)"},
        {"SpeedButtonZoomOut", "zoom_out", "", kWithLevel, &W::SpeedButtonZoomOutClick,
         "Zoom Out|Zoom Out (less detailed)"},
        {"SpeedButtonZoomNone", "zoom_one", "", kWithLevel, &W::ZoomReset, "No Zoom|Set Zoom to 1 (100%)"},
    };
    static constexpr Button kGrid[] = {
        {"SpeedButtonGridIn", "grid_double", "", kWithLevel, &W::View<DoubleGridSize>,
         "Grid In|Grid In (smaller grid)"},
        {"SpeedButtonGridOut", "grid_halve", "", kWithLevel, &W::View<HalveGridSize>,
         "Grid Out|Grid Out (bigger grid)"},
        {"SpeedButtonGridEight", "grid_eight", "", kWithLevel, &W::View<SetGridEight>, "Grid 8|Set Grid to 8"},
    };
    static constexpr Button kLayers[] = {
        {"SpeedButtonLayerUp", "layer_up", "", kWithLevel, &W::View<LayerUp>, "Layer Up"},
        {"SpeedButtonLayerDown", "layer_down", "", kWithLevel, &W::View<LayerDown>, "Layer Down"},
    };
    // The first argument counts to the right and the second upwards, so scrolling down is a
    // negative second argument.
    static constexpr Button kScroll[] = {
        {"SpeedButtonScrollUU", "scroll_up_big", "", kWithLevel, &W::Scroll<0, kBigStep>, "Scroll Up (big)"},
        {"SpeedButtonScrollU", "scroll_up", "", kWithLevel, &W::Scroll<0, kSmallStep>, "Scroll Up (small)"},
        {"SpeedButtonScrollD", "scroll_down", "", kWithLevel, &W::Scroll<0, -kSmallStep>, "Scroll Down (small)"},
        {"SpeedButtonScrollDD", "scroll_down_big", "", kWithLevel, &W::Scroll<0, -kBigStep>, "Scroll Down (big)"},
    };

    QBoxLayout* bar = NewBar("PanelRight", QBoxLayout::TopToBottom, this);
    AddButtons(bar, kZoom);
    bar->addSpacing(kGap);
    PanelGrid = AddPanel(bar, "PanelGrid", kSidePanelText, "Grid|Current Grid size (click to Show/Hide the Grid)",
                         &W::View<ToggleGrid>);
    AddButtons(bar, kGrid);
    bar->addSpacing(kGap);
    PanelOBLayer = AddPanel(bar, "PanelOBLayer", kSidePanelText,
                            "Object Shadow/DIFF|OB DIFF Displayed (Left Click Shadow; Right Click Select)",
                            &W::View<ToggleOBShadow>);
    PanelOBLayer->setToolTip("Object Shadow/DIFF");
    // Splits the bar: the zoom, grid and object controls stay at the top, the map type, layer and
    // scroll controls at the bottom.
    bar->addStretch();
    PanelMapType = AddPanel(bar, "PanelMapType", kSidePanelText,
                            "Current Map Type (Left Click Cycle; Right Click Select)", &W::View<NextMapType>);
    // AddPanel doesn't tie a panel to the level, so a panel that is to be disabled without one is
    // added by hand.
    level_controls_.push_back(PanelMapType);
    bar->addSpacing(kGap);
    PanelLayer = AddPanel(bar, "PanelLayer", kSidePanelText, "Current Layer (click to Show/Hide the Shadow)",
                          &W::View<ToggleShadow>);
    AddButtons(bar, kLayers);
    bar->addSpacing(kGap);
    AddButtons(bar, kScroll);
    return bar->parentWidget();
}

QWidget* TMapWindow::MakeBottomBar() {
    static constexpr Button kScroll[] = {
        {"SpeedButtonScrollLL", "scroll_left_big", "", kWithLevel, &W::Scroll<-kBigStep, 0>, "Scroll Left (big)"},
        {"SpeedButtonScrollL", "scroll_left", "", kWithLevel, &W::Scroll<-kSmallStep, 0>, "Scroll Left (small)"},
        {"SpeedButtonScrollR", "scroll_right", "", kWithLevel, &W::Scroll<kSmallStep, 0>, "Scroll Right (small)"},
        {"SpeedButtonScrollRR", "scroll_right_big", "", kWithLevel, &W::Scroll<kBigStep, 0>, "Scroll Right (big)"},
        {"SpeedButtonCenterMap", "map_centre", "", kWithLevel, &W::View<CenterViewOnLevel>, "Center Map in window"},
    };

    QBoxLayout* bar = NewBar("PanelBottom", QBoxLayout::LeftToRight, this);
    PanelX = AddPanel(bar, "PanelX", "-8888.88", "Mouse X Position in MAP coordinates");
    PanelZ = AddPanel(bar, "PanelZ", "-8888.88", "Mouse Z Position in MAP coordinates");
    PanelMulti = AddPanel(bar, "PanelMulti", "88888", "Number of objects in multiselection (Click to clear)",
                          &W::ClearMultiselection);
    level_controls_.push_back(PanelMulti);
    // FillPanels shows a single character here, so one wide letter is enough for the width.
    PanelMultiMode = AddPanel(bar, "PanelMultiMode", "W", "Multisel Mode (T)oggle, (+)add or (-)sub (Click to cycle)",
                              &W::View<NextMultiselMode>);
    // Starts from the window's font, so that only the weight differs from the other panels.
    QFont bold = font();
    bold.setBold(true);
    PanelMultiMode->setFont(bold);

    PanelText = AddPanel(bar, "PanelText", "", "Shows status or context sensitive help");
    // The text panel is the one that stretches. Its width limit has to go, or the stretch factor
    // below would have no room to act. That factor works only on a widget already in the layout,
    // hence after AddPanel.
    PanelText->setMaximumWidth(QWIDGETSIZE_MAX);
    PanelText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setStretchFactor(PanelText, 1);
    // From here on PanelText is the place for hints, so it has to exist first. ShowStatus writes
    // to the same panel.
    ShowHintsIn(this, PanelText);

    auto* clock = new TTimePanel(bar->parentWidget());
    clock->setStatusTip("Current Time");
    bar->addWidget(clock);
    AddButtons(bar, kScroll);
    return bar->parentWidget();
}

void TMapWindow::AddButtons(QBoxLayout* bar, std::span<const Button> buttons) {
    for (const Button& row : buttons) {
        auto* button = Named<QToolButton>(row.name, bar->parentWidget());
        button->setIcon(Icon(row.icon));
        button->setIconSize({kIconSize, kIconSize});
        button->setText(row.caption);
        // Reads the text back from the button, so setText has to come first.
        button->setToolButtonStyle(button->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // A click leaves the keyboard with the window, and the key commands go on working after
        // it.
        button->setFocusPolicy(Qt::NoFocus);
        // Grows with the font: a text height of 16 gives max(23, 19) = 23, one of 24 gives max(23,
        // 27) = 27.
        button->setFixedHeight(std::max(kButtonHeight, fontMetrics().height() + kGap));
        // A tool button has a fixed width by default. Minimum lets it grow to the width of the
        // side bar, so the buttons of a column line up.
        if (IsSideBar(bar)) button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        SetHint(button, row.hint);
        connect(button, &QToolButton::clicked, this, Command(this, row.click));
        if (row.availability == kWithLevel) level_controls_.push_back(button);
        bar->addWidget(button);
    }
}

// Panels show their hint in the status line only.
StatusPanel* TMapWindow::AddPanel(QBoxLayout* bar, const char* name, const char* widest_text, const char* hint,
                                  Handler click) {
    auto* panel = Named<StatusPanel>(name, widest_text, bar->parentWidget());
    SetHint(panel, hint);
    // Has to follow SetHint, or the tooltip could come back.
    panel->setToolTip({});
    panel->setFixedHeight(std::max(kButtonHeight, panel->sizeHint().height()));
    // Without a handler the panel is for display only, and a click on it runs no command.
    if (click != nullptr) connect(panel, &StatusPanel::Clicked, this, Command(this, click));
    bar->addWidget(panel);
    return panel;
}

}  // namespace df::kelvor
