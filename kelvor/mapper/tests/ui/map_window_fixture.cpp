/*
 * Turns map points into widget pixels and sends the window the events a user would cause, then
 * reads the answer back from labels, pixels and popups. Places are worked out from the current
 * edit state at the time of the call, so a point stays right after scrolling or zooming. The two
 * functions at the end let a test see how an outside program was started.
 */
#include "kelvor/mapper/tests/ui/map_window_fixture.h"

#include <QLabel>

#include "common/desktop/help.h"

namespace df::kelvor {

MapWindowTest::MapWindowTest() {
    SetHelpFolder(installation.ProgramDir() / "help/kelvor");
    // EXPECT and not ASSERT, which returns from its function and so does not compile in a
    // constructor.
    EXPECT_TRUE(window.Start({}));
    ShowAndActivate(window);
}

void MapWindowTest::Open(Level opened) {
    window.OpenProject(installation.WriteProject(std::move(opened)));
    // A failure here ends Open but not the test that called it.
    ASSERT_TRUE(level.LevelLoaded);
}

void MapWindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sent directly, so that a window that the window manager is just activating cannot come between the two.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(&window, &event);
    }
}

void MapWindowTest::ClickMap(MapPoint point, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(&Child(window, "Map"), Qt::LeftButton, modifiers, PlaceOf(point));
}

void MapWindowTest::DragOnMap(MapPoint from, MapPoint to, Qt::KeyboardModifiers modifiers) {
    QWidget& map = Child(window, "Map");
    const QPoint end = PlaceOf(to);
    QTest::mousePress(&map, Qt::LeftButton, modifiers, PlaceOf(from));
    // Built by hand, since QTest::mouseMove takes no modifiers and the map has to see the left
    // button held.
    QMouseEvent move(QEvent::MouseMove, end, map.mapToGlobal(end), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&map, &move);
    QTest::mouseRelease(&map, Qt::LeftButton, modifiers, end);
}

QMenu& MapWindowTest::OpenMenu(const QString& control) {
    QWidget& target = Child(window, control);
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, target.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&target, &event);
    // The handler has to show the menu without waiting for a choice, so that it is still open when
    // sendEvent returns.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) throw std::logic_error("No menu opens on " + control.toStdString());
    return *menu;
}

void MapWindowTest::ChooseFromMenu(const QString& control, const QString& item) {
    QMenu& menu = OpenMenu(control);
    QAction& action = Child<QAction>(menu, item);
    EXPECT_TRUE(action.isVisible()) << item.toStdString() << " is not in the menu";
    // Closed first, since the action may open a dialog and the popup would still hold the input.
    menu.close();
    action.trigger();
}

QString MapWindowTest::Panel(const QString& name) const {
    return Child<QLabel>(window, name).text();
}

Colour MapWindowTest::ColourAt(MapPoint point) const {
    const QColor colour = Child(window, "Map").grab().toImage().pixelColor(PlaceOf(point));
    // Red goes into the lowest byte: the colour (1, 2, 3) gives 0x030201.
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QPoint MapWindowTest::PlaceOf(MapPoint point) const {
    const Pixel pixel = PixelOf(edit, point);
    return {pixel.x, pixel.y};
}

void WriteScript(const Path& program, const std::string& record) {
    // The shell's printf repeats its format for each argument, so -x and "a b" give [-x][a b]. A
    // second start appends to the record.
    ReplaceFile(program, "#!/bin/sh\nprintf '[%s]' \"$@\" >>" + record + "\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::string AwaitText(const Path& record) {
    return QTest::qWaitFor([&] { return DataFileSize(record) > 0; }, 30'000) ? ReadTextFile(record) : "(not started)";
}

}  // namespace df::kelvor
