/*
 * Checks the perspective view by the colours it paints and the camera values in the status bar.
 * The fixture opens two textured rooms with a cyan post, and the tests move the camera by keys,
 * change a texture or select a wall first. Pictures are grabbed from the view, so they show what a
 * user would see.
 */
#include <QScrollBar>

#include "skarn/views/tests/ui/view_fixture.h"
#include "tests/support/skarn/textured_level.h"

namespace df::skarn {
namespace {

class PerspectiveView : public ViewTest {
protected:
    PerspectiveView() {
        Document rooms;
        FillTextured(rooms, 2, 1);
        AddObject(rooms, "POST.FME", FmeOf({30, 60, kCyan})).m_strClass = "FRAME";
        rooms.Objects().RegisterResource(rooms.Objects().m_pObjects.back());
        Open(rooms.m_pProject);
    }

    QImage Picture() const { return View().viewport()->grab().toImage(); }

    bool Shows(TestColor color) const {
        // Looking at every fourth pixel each way is enough for surfaces, but could miss anything
        // narrower than four pixels.
        const QImage image = Picture();
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                if (image.pixel(x, y) == OnScreen(color)) return true;
            }
        }
        return false;
    }

    QString CameraTexts() const {
        // The perspective view uses these panes for its camera: roll, pitch, head and zoom, in
        // this order.
        return QStringList{Status("MODE"), Status("SECTOR"), Status("X"), Status("Z")}.join(", ");
    }
};

TEST_F(PerspectiveView, KeysAndScrollBarsMoveTheCameraOnceForAllViews) {
    Choose("ID_WINDOW_NEW");
    Choose("ID_VIEW_PERSPECTIVE");
    const QImage at_first = Picture();
    // A second window shows the same document, and a key must not move the shared camera once for
    // each window.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}) Press(key, Qt::AltModifier);
    Press(Qt::Key_Minus, Qt::AltModifier | Qt::KeypadModifier);
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(CameraTexts(), "Roll: 10, Pitch: 70, Head: -5, Zoom: -10.0");
    EXPECT_NE(Picture(), at_first);

    Press(Qt::Key_Right, Qt::ControlModifier);
    Press(Qt::Key_Down);
    EXPECT_EQ(View().horizontalScrollBar()->value(), 25);
    EXPECT_EQ(View().verticalScrollBar()->value(), 21);

    Choose("ID_MAP_ZOOM_NORMALIZE");
    EXPECT_EQ(Picture(), at_first);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(PerspectiveView, TheSceneOutlivesCameraMovesButNotAnUpdate) {
    Choose("ID_VIEW_PERSPECTIVE");
    Press(Qt::Key_Up, Qt::AltModifier);
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(Shows(kWhite) && Shows(kCyan));

    Doc().m_pProject.WriteEntryBytes("FLOOR.BM", BmOf({64, 64, kMagenta}));
    // The new floor was written without telling the views, so a mere camera move still paints the
    // old white one from the scene already built.
    Press(Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(Shows(kWhite));

    Doc().UpdateAllViews();
    EXPECT_TRUE(Shows(kMagenta) && !Shows(kWhite));
}

TEST_F(PerspectiveView, AWallSelectedOnTheMapTurnsTheCameraToFaceIt) {
    Choose("ID_VIEW_WALL");
    ClickMap({0.2, 8});
    Choose("ID_VIEW_PERSPECTIVE");

    // Only the wall is in sight. White would be the floor and cyan the post.
    EXPECT_TRUE(Shows(kRed) && !Shows(kWhite) && !Shows(kCyan));
    EXPECT_EQ(Status("SECTOR"), "Pitch: -90");
}

}  // namespace
}  // namespace df::skarn
