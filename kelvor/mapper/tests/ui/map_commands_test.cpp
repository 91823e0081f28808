/*
 * Drives the main window with synthetic keys, clicks, drags and popup menus, then checks the
 * panels, the pixels of the map and the edit state. The tests start from three square sectors in a
 * row, 16 units wide, with sector 0 current, and some open another level of their own. Map points
 * are in level units, so many expected numbers follow from that grid. Several tables run in
 * sequence on one window, where a row can depend on what the row before it left.
 */
#include <gmock/gmock.h>

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "common/desktop/help.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;

class MapCommands : public MapWindowTest {
protected:
    MapCommands() { Open(GridLevel(3, 1)); }

    // Joins the visible entries with spaces and writes a separator as a dash, so that a menu
    // compares as one string. OpenMenu leaves the menu open, hence the close here.
    QString MapMenu() {
        QMenu& menu = OpenMenu("Map");
        QStringList items;
        for (const QAction* item : menu.actions()) {
            if (item->isVisible()) items.append(item->isSeparator() ? "-" : item->text());
        }
        menu.close();
        return items.join(' ');
    }

    bool IsRed(const QString& panel) const { return Child(window, panel).palette().windowText().color() == Qt::red; }
    QPoint Centre() const { return {edit.MapCenterX, edit.MapCenterZ}; }
};

TEST_F(MapCommands, EveryButtonHasAPictureAHintAndItsRoom) {
    int count = 0;
    for (const char* bar : {"PanelTop", "PanelLeft", "PanelRight", "PanelBottom"}) {
        for (const QToolButton* button : Child(window, bar).findChildren<QToolButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->icon().pixmap(16).isNull() || button->statusTip().isEmpty());
            // The visible part has to equal the whole button, so one that is cut off by its bar
            // fails here.
            EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
            ++count;
        }
    }
    // Without the count, a bar that had lost its buttons would pass the loops.
    EXPECT_EQ(count, 44);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&Child(window, "SpeedButtonSave"), &enter);
    EXPECT_EQ(Panel("PanelText"), "Save the current project");
}

TEST_F(MapCommands, KeysSwitchTheMode) {
    const std::tuple<Qt::Key, const char*, const char*> cases[] = {
        {Qt::Key_W, "WL", "WALLS"}, {Qt::Key_O, "OB", "OBJECTS"}, {Qt::Key_V, "VX", "VERTICES"},
        {Qt::Key_L, "WL", "WALLS"}, {Qt::Key_T, "OB", "OBJECTS"}, {Qt::Key_S, "SC", "SECTORS"}};
    for (const auto& [key, button, title] : cases) {
        Press(key);
        EXPECT_TRUE(Child<QToolButton>(window, QString("SpeedButton") + button).isChecked()) << button;
        EXPECT_TRUE(window.windowTitle().endsWith(title)) << title;
    }
}

// The events carry a native key code, which Press cannot pass: 0x426 with code 25 has to act as W.
// The last row has the same code 39 as the second but expects objects, so a Latin letter goes
// before the place of its key.
TEST_F(MapCommands, LetterKeysWorkUnderTheLayoutOfAnotherScript) {
    // Three Cyrillic letters on the keys W, S and V, and the O of the Dvorak layout on the key S.
    const std::tuple<int, quint32, Mode> cases[] = {{0x426, 25, Mode::kWalls},
                                                    {0x42B, 39, Mode::kSectors},
                                                    {0x41C, 55, Mode::kVertices},
                                                    {Qt::Key_O, 39, Mode::kObjects}};
    for (const auto& [key, key_code, mode] : cases) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, key_code, 0, 0);
            QApplication::sendEvent(&window, &event);
        }
        EXPECT_EQ(edit.MapMode, mode) << key;
    }
}

TEST_F(MapCommands, KeysAndButtonsScrollAlike) {
    const std::tuple<Qt::Key, QString, QPoint> cases[] = {{Qt::Key_Left, "L", {-1, 0}},
                                                          {Qt::Key_Right, "R", {1, 0}},
                                                          {Qt::Key_Up, "U", {0, 1}},
                                                          {Qt::Key_Down, "D", {0, -1}}};
    const QPoint start(24, 8);
    for (const auto& [key, letter, direction] : cases) {
        Press(key, Qt::KeypadModifier);
        Click(window, "SpeedButtonScroll" + letter);
        EXPECT_EQ(Centre(), start + direction * 2 * 26);
        // Slash has to bring the centre back to the start, or the 52 units scrolled so far would
        // spoil the sum below.
        Press(Qt::Key_Slash, Qt::KeypadModifier);

        Press(key, Qt::ControlModifier);
        Press(key, Qt::ControlModifier | Qt::ShiftModifier);
        Click(window, "SpeedButtonScroll" + letter + letter);
        EXPECT_EQ(Centre(), start + direction * 2 * 101);
        Click(window, "SpeedButtonCenterMap");
    }
}

TEST_F(MapCommands, KeysAndClicksShowTheirResultInThePanels) {
    level.LayerMax = 1;
    const std::tuple<Qt::Key, Qt::KeyboardModifier, const char*, const char*> keys[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, "PanelZoom", "1.414 "},
        {Qt::Key_Asterisk, Qt::KeypadModifier, "PanelZoom", "1,000"},
        {Qt::Key_C, Qt::ShiftModifier, "PanelZoom", "4.000 "},
        {Qt::Key_Minus, Qt::KeypadModifier, "PanelZoom", "2.828 "},
        {Qt::Key_G, Qt::NoModifier, "PanelGrid", "4"},
        {Qt::Key_G, Qt::ShiftModifier, "PanelGrid", "8"},
        {Qt::Key_PageUp, Qt::NoModifier, "PanelLayer", "1"},
        {Qt::Key_2, Qt::KeypadModifier, "PanelOBLayer", "Med"},
        {Qt::Key_3, Qt::NoModifier, "PanelOBLayer", "Med"},
        {Qt::Key_Space, Qt::NoModifier, "PanelMulti", "1"},
    };
    // The rows build on each other. One zoom step is a factor of the square root of 2, so Minus
    // after 4.000 gives 2.828. The grid goes to 4, back to 8, and with the first click below to
    // 16.
    for (const auto& [key, modifier, panel, text] : keys) {
        Press(key, modifier);
        EXPECT_EQ(Panel(panel), text);
    }
    const std::array<const char*, 3> clicks[] = {
        {"SpeedButtonGridIn", "PanelGrid", "16"},  {"SpeedButtonLayerDown", "PanelLayer", "0"},
        {"PanelMulti", "PanelMulti", "0"},         {"PanelMultiMode", "PanelMultiMode", "+"},
        {"PanelMultiMode", "PanelMultiMode", "-"}, {"PanelMultiMode", "PanelMultiMode", "T"},
        {"PanelMapType", "PanelMapType", "Lig"},
    };
    for (const auto& [control, panel, text] : clicks) {
        Click(window, control);
        EXPECT_EQ(Panel(panel), text);
    }
    // A newly opened level starts at zoom 1 again but keeps the grid of 16 left by the clicks.
    Open(GridLevel(1, 1));
    EXPECT_EQ(Panel("PanelZoom") + " " + Panel("PanelGrid"), "1,000 16");
}

TEST_F(MapCommands, APanelIsRedWhileItsSwitchIsOn) {
    const std::pair<Qt::Key, const char*> cases[] = {
        {Qt::Key_G, "PanelGrid"}, {Qt::Key_S, "PanelLayer"}, {Qt::Key_O, "PanelOBLayer"}};
    for (const auto& [key, panel] : cases) {
        Press(key, Qt::AltModifier);
        EXPECT_TRUE(IsRed(panel)) << panel;
        Click(window, panel);
        EXPECT_FALSE(IsRed(panel)) << panel;
    }
}

// A command runs when its key is released, provided that this window saw the press.
TEST_F(MapCommands, AKeyActsOnceAndOnlyIfItWentDownHere) {
    QTest::keyRelease(&window, Qt::Key_N);
    EXPECT_EQ(edit.CurSC, 0);

    QTest::keyPress(&window, Qt::Key_N);
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // The last argument marks the event as an auto-repeat, as a key that is held down sends
        // it; neither half may move the selection.
        QKeyEvent repeated(type, Qt::Key_N, {}, "n", true);
        QApplication::sendEvent(&window, &repeated);
    }
    EXPECT_EQ(edit.CurSC, 0);
    QTest::keyRelease(&window, Qt::Key_N);
    EXPECT_EQ(edit.CurSC, 1);
}

// The modifiers at the press decide: the release of G arrives without Alt and still has to turn
// the grid on. A plain G would change the grid size instead, as in the table of keys above.
TEST_F(MapCommands, AModifierCountsWhenItIsLiftedJustBeforeItsKey) {
    QTest::keyPress(&window, Qt::Key_G, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_Alt);
    QTest::keyRelease(&window, Qt::Key_G);
    EXPECT_TRUE(edit.GridOn);
    EXPECT_EQ(edit.GridSize, 8);
}

TEST_F(MapCommands, ClicksAndTheRubberBandSelect) {
    ClickMap({40, 8});
    ClickMap({100, 100});
    EXPECT_EQ(edit.CurSC, 2);
    EXPECT_EQ(ColourAt({48, 8}), settings.ColSelect);

    ClickMap({24, 8}, Qt::ShiftModifier);
    // The band spans x from -5 to 35 and z from -5 to 20, so it holds sectors 0 and 1 whole but
    // not sector 2, which ends at 48. Sector 1, added by the Shift click, is toggled out again and
    // sector 0 comes in.
    DragOnMap({-5, 20}, {35, -5}, Qt::AltModifier);
    EXPECT_THAT(edit.SCMultis, ElementsAre(0));
    EXPECT_EQ(Panel("PanelX") + Panel("PanelZ"), "35.00-5.00");

    Press(Qt::Key_V);
    // The change to vertices turns the selected square into its four corners.
    EXPECT_EQ(Panel("PanelMulti"), "4");
    ClickMap({15, 1});
    // Sectors 0 and 1 both have a vertex at (16, 0), the corner nearest to the click. The pair of
    // clicks has to end on the one that belongs to sector 1.
    ClickMap({15, 1}, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(std::pair(edit.CurSC, edit.CurVX), std::pair(1, 0));
    EXPECT_FALSE(level.Modified);
}

TEST_F(MapCommands, ShiftClicksSelectRoomsThatTouchWithoutAdjoins) {
    Level squares = GridLevel(2, 2);
    for (TSECTOR& sector : squares.SectorList) {
        // The squares still lie edge to edge, but no wall knows its neighbour any more, so the
        // click has to find its sector by position.
        for (TWALL& wall : sector.Walls) wall.Adjoin = wall.Mirror = wall.Walk = kNone;
    }
    Open(squares);
    for (const MapPoint middle : {MapPoint{8, 8}, MapPoint{24, 8}, MapPoint{8, 24}, MapPoint{24, 24}}) {
        ClickMap(middle, Qt::ShiftModifier);
    }
    EXPECT_THAT(edit.SCMultis, testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Panel("PanelMulti"), "4");
}

TEST_F(MapCommands, AFastDragDrawsOnlyTheSelectionUntilItEnds) {
    QWidget& map = Child(window, "Map");
    for (const bool fast : {true, false}) {
        Open(GridLevel(1, 1));
        settings.FastDrag = fast;
        EXPECT_EQ(ColourAt({8, 16}), settings.ColSelect);
        QTest::mousePress(&map, Qt::LeftButton, Qt::ControlModifier, {50, 50});
        // The pointer goes 40 pixels to the right, which is 40 units at zoom 1, so the top edge
        // seen at x 8 has to appear at x 48.
        QMouseEvent move(QEvent::MouseMove, QPoint(90, 50), QPoint(), {}, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(&map, &move);
        EXPECT_EQ(ColourAt({48, 16}), settings.ColSelect);
        // A fast drag leaves the old outline standing, while a normal one redraws the map and
        // shows the background there. After the release both have to look the same.
        EXPECT_EQ(ColourAt({8, 16}), fast ? settings.ColSelect : settings.ColBack);
        QTest::mouseRelease(&map, Qt::LeftButton, {}, {90, 50});
        EXPECT_EQ(ColourAt({8, 16}), settings.ColBack);
    }
}

TEST_F(MapCommands, ADraggedObjectChangesItsSector) {
    Press(Qt::Key_O);
    DragOnMap({8, 8}, {40, 8}, Qt::ControlModifier);
    EXPECT_EQ(level.ObjectList[0].Sec, 2);
}

TEST_F(MapCommands, TheMapMenuFitsTheCurrentItem) {
    EXPECT_EQ(MapMenu(), "Copy - Delete - Find");
    Press(Qt::Key_W);
    EXPECT_EQ(MapMenu(), "Split Extrude Adjoin - Delete - Find");
    // The wall at x 16 is shared by two sectors, so UnAdjoin takes the place of Extrude and
    // Adjoin.
    ClickMap({15, 8});
    EXPECT_EQ(MapMenu(), "Split UnAdjoin - Delete - Find");
    ChooseFromMenu("Map", "PopupFind");
    EXPECT_EQ(std::pair(edit.CurSC, edit.CurWL), std::pair(1, 0));

    // No file is chosen, but the level has been closed before the dialog, so the menu of an empty
    // window is left.
    dialogs.ChooseFile({});
    Click(window, "SpeedButtonOpen");
    EXPECT_EQ(MapMenu(), "New Open...");
}

TEST_F(MapCommands, ThePanelsMenusChooseColouringAndDifficulty) {
    ChooseFromMenu("PanelMapType", "LightsMap");
    EXPECT_EQ(ColourAt({40, 8}), 0x989898);
    ChooseFromMenu("PanelMapType", "SkiesPitsMap");
    EXPECT_EQ(Panel("PanelMapType"), "S&P");
    Click(window, "PanelMapType");
    QMenu& menu = OpenMenu("PanelMapType");
    EXPECT_TRUE(Child<QAction>(menu, "NormalMap").isChecked());
    menu.close();

    ChooseFromMenu("PanelOBLayer", "DIFFHard");
    EXPECT_EQ(edit.DiffFilter, Difficulty::kHard);
}

TEST_F(MapCommands, HelpAndAboutOpen) {
    Press(Qt::Key_F1);
    EXPECT_EQ(Child<HelpViewer>(window).Topic(), "kelvor_help_title");
    // Queued before the click, because a modal dialog holds up the click that opens it until it is
    // closed.
    dialogs.Expect<QDialog>([](QDialog& about) {
        EXPECT_EQ(Child<QLabel>(about, "Version").text(), "Version 1.666");
        Click(about, "OKButton");
    });
    Click(window, "SpeedButtonAbout");
}

}  // namespace
}  // namespace df::kelvor
