/*
 * Runs the program's main window through mouse, keys and commands, and checks the map view:
 * painting, scrolling, dragging, wall editing, the clipboard, several windows, fitting and
 * printing. Most tests open a project with a fixed zoom and centre, so that map places can be
 * turned into pixels. Changes to the level are checked in the saved file, and view state in the
 * document, the status bar or the painted pixels.
 */
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>

#include "skarn/views/tests/ui/view_fixture.h"
#include "tests/support/process.h"

namespace df::skarn {
namespace {

TEST_F(ViewTest, AGobOpensFittedToTheWindow) {
    ReplaceFile(folder / "level.gob", GridProject(8, 8).WriteGob("test"));
    // Opened directly, because Open in the fixture would set its own zoom and centre over the
    // fitted ones.
    app.OpenDocumentFile(folder / "level.gob");
    QApplication::processEvents();
    const QRect level(At({0, 128}), At({128, 0}));
    const QRect map = View().viewport()->rect();
    EXPECT_TRUE(map.contains(level));
    EXPECT_GT(level.height(), map.height() / 2);
    EXPECT_LT((level.center() - map.center()).manhattanLength(), 4);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ViewTest, PaintsTheGridTheFillsTheWallsAndTheSelection) {
    Open(GridProject(2, 1));
    EXPECT_EQ(ColorAt({0, 8}), QColor(0, 255, 0));
    // The wall between the two rooms is adjoined and painted darker than the solid wall at x = 0.
    EXPECT_EQ(ColorAt({16, 8}), QColor(0, 128, 0));
    EXPECT_EQ(ColorAt({-16, 32}), QColor(Qt::black));
    Choose("ID_GRID_ON");
    Choose("ID_MAP_TOOL_AMBIANCE");
    EXPECT_EQ(Status("SECTOR"), "Ambiance");
    ClickMap({24, 8});
    EXPECT_EQ(ColorAt({-16, 32}), QColor(255, 128, 0));
    EXPECT_EQ(ColorAt({8, 8}), QColor(176, 176, 176));
    // The same wall belongs to the selected sector 1, and the selection must be painted over the
    // sector next to it.
    EXPECT_EQ(ColorAt({16, 8}), QColor(Qt::red));
    EXPECT_EQ(Status("MODE"), "Sector 1");

    Press(Qt::Key_O);
    EXPECT_EQ(Status("MODE"), "Object mode");
    const MapColor player = Doc().Objects().m_pObjects[0].m_crColor;
    EXPECT_EQ(ColorAt({8, 8}), QColor(player.red, player.green, player.blue));
}

TEST_F(ViewTest, KeysAndBarsScrollAndZoomAboutTheMiddle) {
    CSkarnDoc& document = Open(GridProject(2, 1));
    const auto centre = [&] { return Editor().Viewport().Centre(); };
    Press(Qt::Key_Right);
    Press(Qt::Key_Up);
    // An arrow key scrolls by 16 units from the opening centre (16, 8). With Control it scrolls by
    // a page.
    EXPECT_EQ(centre(), (Point{32, 24}));
    Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(centre().z, 24 - 4 * Editor().Viewport().m_nPageCellsY);

    const Point before = centre();
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(document.m_nMapZoom, 11);
    EXPECT_TRUE(SamePlace(centre(), before));

    View().horizontalScrollBar()->setSliderPosition(3);
    // One step of the bar is 16 units, so 3 stands for 48.
    EXPECT_EQ(document.m_dCenterX, 48);
    Choose("ID_MAP_ZOOM_NORMALIZE");
    EXPECT_TRUE(SamePlace(centre(), {16, 8}));
    EXPECT_EQ(View().horizontalScrollBar()->value(), static_cast<int>(document.m_dCenterX / 16));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ViewTest, OnlyAHeldButtonDragsAndABandChangesNothing) {
    Open(GridProject(2, 1));
    // Released before the drag delay has run out, this only selects the sector. The click outside
    // then clears the selection, so that the next drag draws a band.
    DragOnMap({8, 8}, {4, 4}, /*held=*/false);
    ClickMap({-20, 0});
    DragOnMap({40, -4}, {-4, 20});
    EXPECT_EQ(Doc().GetSelection(), (Selection{{0}, {1}}));
    EXPECT_EQ(Status("X"), "X    -4.00");
    EXPECT_FALSE(Doc().IsModified());

    DragOnMap({24, 8}, {29, 5});
    const CDataProject saved = Saved();
    // Both rooms were selected by the band, so dragging one moves both, with the object inside, by
    // (5, -3).
    EXPECT_EQ(saved.m_pLevel.m_pSectors[0].m_pVertices[0], (CDataVertex{5, -3}));
    EXPECT_EQ(saved.m_pObjects.m_pObjects[0].m_dX, 13);
}

TEST_F(ViewTest, WallsAreSplitUnlinkedLinkedExtrudedAndDeletedByKeys) {
    Open(GridProject(2, 1));
    Press(Qt::Key_W);
    EXPECT_FALSE(IsEnabled("ID_EDIT_INSERT") || IsEnabled("ID_EDIT_DELETE"));
    ClickMap({15, 12});
    // Splits the wall between the rooms at (16, 8). The selected half is still linked, so it
    // cannot be extruded until it is unlinked.
    Press(Qt::Key_Insert);
    dialogs.Answer("Extruding of wall not possible");
    Choose("ID_TOOLS_EXTRUDE");
    Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Saved().m_pLevel.m_pSectors[0].m_pWalls[2].m_nAdjoin, -1);
    Press(Qt::Key_L, Qt::ControlModifier);
    ClickMap({1, 8}, Qt::ControlModifier);
    EXPECT_FALSE(IsEnabled("ID_EDIT_INSERT") || IsEnabled("ID_EDIT_UNLINK") || IsEnabled("ID_CREATE_DOOR"));

    ClickMap({31, 8});
    Choose("ID_TOOLS_EXTRUDE");
    ClickMap({8, 15});
    Press(Qt::Key_D, Qt::ControlModifier);
    const CDataLevel saved = Saved().m_pLevel;
    ASSERT_EQ(saved.m_pSectors.size(), 3u);
    EXPECT_EQ(saved.m_pSectors[0].m_pWalls.size(), 4u);
    // Deleting the top wall took the corner (0, 16), so the upper half of the shared wall went
    // from number 2 to 1. Its partner in room 1 has had number 1 since the split.
    EXPECT_EQ(PartnerOf(saved, {0, 1}), (WallRef{1, 1}));
}

TEST_F(ViewTest, CutAsksFirstAndPasteSwitchesTheModeOfAnotherDocument) {
    CSkarnDoc& source = Open(GridProject(2, 1));
    EXPECT_FALSE(IsEnabled("ID_EDIT_PASTE"));
    ClickMap({4, 4});
    dialogs.Answer("Are you sure you want to delete\nthe selected items?", QMessageBox::No);
    Press(Qt::Key_X, Qt::ControlModifier);
    // Answering No must also keep the clipboard empty, so the question has to come before the
    // copying.
    EXPECT_FALSE(source.IsModified() || IsEnabled("ID_EDIT_PASTE"));
    dialogs.Answer("delete", QMessageBox::Yes);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Saved().m_pLevel.m_pSectors.size(), 1u);

    Open(CDataProject{.m_levelNames = {"SECBASE"}}, "other.skn");
    Press(Qt::Key_V);
    Press(Qt::Key_V, Qt::ControlModifier);
    // V alone had changed the mode, and pasting a sector has to bring sector mode back.
    EXPECT_EQ(Status("MODE"), "Sector 0");
    const CDataProject saved = Saved();
    EXPECT_EQ(saved.m_pLevel.GetTextureName(saved.m_pLevel.m_pSectors.at(0).m_ceiling.m_nTexture), "CEILING.BM");
    EXPECT_EQ(saved.m_pObjects.m_pObjects.size(), 1u);
}

TEST_F(ViewTest, EachViewHasItsOwnSelectionUntilAnotherRenumbersTheItems) {
    CSkarnDoc& document = Open(GridProject(3, 1));
    ClickMap({40, 8});
    ChildWindow* first = frame.ActiveWindow();
    Choose("ID_WINDOW_NEW");
    ChildWindow* second = frame.ActiveWindow();
    EXPECT_TRUE(document.GetSelection().empty());
    ClickMap({4, 4});
    frame.Activate(first);
    EXPECT_EQ(Status("MODE"), "Sector 2");

    frame.Activate(second);
    Choose("ID_EDIT_DELETE");
    second->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.ActiveWindow() == first; }));
    // Deleting sector 0 made sector 2 into sector 1. The first window's selection would now name a
    // sector that does not exist, so it is dropped.
    EXPECT_TRUE(document.GetSelection().empty());
    ClickMap({40, 8});
    EXPECT_EQ(document.GetSelection(), (Selection{{1}}));
}

TEST_F(ViewTest, SingleKeysInATextFieldAreNoCommands) {
    CDataProject project = GridProject(2, 1);
    project.m_pLevel.m_pSectors[1].m_nLayer = 1;
    Open(project);
    auto* field = new QLineEdit(&frame.ActiveWindow()->Frame());
    field->show();
    field->setFocus();
    // Each of these keys is also a shortcut, but the field has the keyboard. Only the letter
    // leaves a trace, as text.
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Insert, Qt::Key_PageUp}) Press(key);
    EXPECT_EQ(field->text(), "w");
    EXPECT_EQ(std::pair(Doc().m_nEditMode, Doc().m_nLayer), std::pair(EditMode::kSector, 0));

    View().setFocus();
    Press(Qt::Key_PageUp);
    EXPECT_EQ(Status("LAYER"), "Layer 1");
}

TEST_F(ViewTest, KeepsAnOpenedGobFittedWhileItsWindowSettlesButNotOnceItIsUsed) {
    Document stored;
    stored.m_pProject = GridProject(4, 2);
    SaveDocument(stored, folder / "level.gob");
    app.OpenDocumentFile(folder / "level.gob");
    const auto resize = [&](int width, int height) {
        // Resizing takes effect later, so this waits for the map to get another height. A call
        // that kept the height would therefore fail.
        const int before = Editor().surface.height;
        frame.resize(width, height);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Editor().surface.height != before; }, 30'000));
    };

    resize(800, 500);
    const QRect map = View().viewport()->rect();
    EXPECT_TRUE(map.contains(At({0, 0})) && map.contains(At({64, 32})));
    EXPECT_LT((At({32, 16}) - map.center()).manhattanLength(), 4);

    Choose("ID_MAP_ZOOM_IN");
    // Copies only the view part of the document, which must stay as it is once the user has
    // zoomed.
    const ViewState zoomed = Doc();
    resize(900, 600);
    EXPECT_EQ(ViewState(Doc()), zoomed);
}

TEST_F(ViewTest, PrintsTheCurrentLayerFittedToOnePageAndLeavesTheViewAlone) {
    CDataProject project = GridProject(4, 2);
    // This strip is on another layer. If it were printed, the drawing would be 44 units high
    // instead of 32, and the ratio below would not hold.
    project.m_pLevel.m_pSectors[AddSector(project.m_pLevel, Room(0, 40, 64, 4))].m_nLayer = 1;
    CSkarnDoc& document = Open(project);
    document.m_bGrid = true;
    const ViewState before = document;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(FromPath(folder / "map.pdf"));
    frame.ActiveWindow()->Frame().OnPrint(printer);
    EXPECT_EQ(ViewState(document), before);

    // Turns the printed file into pictures, one for each page, so that the ink can be measured.
    ASSERT_EQ(RunProcess({"pdftoppm", "-png", "-r", "100", "map.pdf", "page"}, folder.Location()).status, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "page-2.png"));
    const QImage page(FromPath(folder / "page-1.png"));
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_GT(inked.width(), page.width() * 0.6);
    // The layer is 64 by 32 units. Grid lines or a distorted scale would change this ratio too.
    EXPECT_NEAR(inked.width(), 2 * inked.height(), 5);
    EXPECT_LT((inked.center() - page.rect().center()).manhattanLength(), 10);

    dialogs.Expect<QPrintPreviewDialog>([](QPrintPreviewDialog& preview) {
        EXPECT_EQ(Child<QPrintPreviewWidget>(preview).pageCount(), 1);
        preview.reject();
    });
    Choose("ID_FILE_PRINT_PREVIEW");
}

}  // namespace
}  // namespace df::skarn
