#pragma once

#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>

#include "common/base/files.h"
#include "skarn/app/ui/skarn_app.h"
#include "skarn/document/document_file.h"
#include "skarn/views/ui/child_frame.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::skarn {

// The whole program, driven through the map of its active window.
class ViewTest : public testing::Test {
protected:
    ViewTest() {
        app.m_strDFPath = app.m_strInstall = folder.Location();
        frame.resize(1000, 760);
        ShowAndActivate(frame);
    }

    // As a project file: four pixels to the unit, the point (16, 8) in the middle, and no grid.
    CSkarnDoc& Open(CDataProject project, const std::string& name = "level.skn") {
        Document stored;
        stored.m_pProject = std::move(project);
        SaveDocument(stored, folder / name);
        CSkarnDoc& document = app.OpenDocumentFile(folder / name);
        document.m_nMapZoom = 10;
        document.m_nGridZoom = 4;
        document.m_bGrid = false;
        QApplication::processEvents();
        CenterOn(document, Editor().surface, {16, 8});
        document.UpdateAllViews();
        return document;
    }

    CSkarnDoc& Doc() const { return *frame.ActiveDocument(); }
    CSkarnView& View() const { return static_cast<CChildFrame&>(frame.ActiveWindow()->Frame()).View(); }
    CMapEditor& Editor() const { return View().m_pMapEditor; }

    QPoint At(Point place) const {
        const Pixel pixel = Editor().Viewport().ToScreen(place);
        return {pixel.x, pixel.y};
    }

    // To whatever has the keyboard, and through the shortcuts.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ShowAndActivate(frame);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void ClickMap(Point place, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, modifiers, At(place));
    }

    // With `held`, the button is held long enough to start a drag.
    void DragOnMap(Point from, Point to, bool held = true) {
        QWidget* map = View().viewport();
        QTest::mousePress(map, Qt::LeftButton, {}, At(from));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !held || !Child<QTimer>(View(), "drag_delay").isActive(); }, 30'000));
        QMouseEvent move(QEvent::MouseMove, At(to), map->mapToGlobal(At(to)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(map, &move);
        QTest::mouseRelease(map, Qt::LeftButton, {}, At(to));
    }

    // The name is that of the command, as "ID_EDIT_CUT".
    bool IsEnabled(const QString& command) const { return Child<QAction>(frame, command).isEnabled(); }

    void Choose(const QString& command) {
        EXPECT_TRUE(IsEnabled(command)) << command.toStdString();
        Child<QAction>(frame, command).trigger();
    }

    // The name is the end of the pane's, as "MODE".
    QString Status(const QString& pane) const { return Child<QLabel>(frame, "ID_INDICATOR_" + pane).text(); }

    QColor ColorAt(Point place) const { return View().viewport()->grab().toImage().pixelColor(At(place)); }

    // What the file holds after Save.
    CDataProject Saved() {
        Choose("ID_FILE_SAVE");
        Document loaded;
        LoadDocument(loaded, Doc().m_strPathName);
        return loaded.m_pProject;
    }

    TemporaryFolder folder;
    CSkarnApp app{folder.Location(), folder / "skarn.ini"};
    CMainFrame& frame = app.GetMainFrame();
    ModalScript dialogs;
};

}  // namespace df::skarn
