#pragma once

#include <gtest/gtest.h>

#include <QMenu>

#include "kelvor/mapper/ui/map_window.h"
#include "tests/support/kelvor/installation.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {

// The real main window, started and active, over a program folder and a game of its own.
class MapWindowTest : public testing::Test {
protected:
    MapWindowTest();

    // Saves the level as the project TEST and opens that, at a zoom of 1.
    void Open(Level opened);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void ClickMap(MapPoint point, Qt::KeyboardModifiers modifiers = {});
    void DragOnMap(MapPoint from, MapPoint to, Qt::KeyboardModifiers modifiers);
    // Opens the popup menu of the map or of a panel.
    QMenu& OpenMenu(const QString& control);
    void ChooseFromMenu(const QString& control, const QString& item);

    QString Panel(const QString& name) const;
    // What the map shows there on the screen.
    Colour ColourAt(MapPoint point) const;

    Installation installation;
    Workspace workspace{.settings = installation.MakeSettings()};
    Level& level = workspace.level;
    EditState& edit = workspace.edit;
    Settings& settings = workspace.settings;
    ModalScript dialogs;
    TMapWindow window{workspace};

private:
    QPoint PlaceOf(MapPoint point) const;
};

// A program that writes its arguments, each in square brackets, into a file in its working folder.
void WriteScript(const Path& program, const std::string& record);
// What it wrote, once it has run.
std::string AwaitText(const Path& record);

}  // namespace df::kelvor
