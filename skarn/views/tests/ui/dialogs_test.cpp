/*
 * Opens the tool dialogs of the whole program through their menu commands and checks their limits,
 * their default values and what they do to the level. Run scripts the dialog before it gives the
 * command, and ExpectRefusal tries a bad value inside it. Results are mostly read back from the
 * saved file, so a test also shows that the change survives saving and loading.
 */
#include <QListWidget>

#include "common/desktop/help.h"
#include "skarn/views/tests/ui/view_fixture.h"
#include "tests/support/locations.h"
#include "tests/support/skarn/resources.h"

namespace df::skarn {
namespace {

class DialogsTest : public ViewTest {
protected:
    // Run presses F1 in each dialog, so the real help topics must be found.
    DialogsTest() { SetHelpFolder(SourceDataFolder() / "help/skarn"); }

    // Gives the command, uses its dialog, and ends that with OK. Each dialog must have its help topic.
    void Run(const QString& command, const std::function<void(QDialog&)>& use) {
        // This has to be set up before the command is given, because a modal dialog keeps Choose
        // from returning until it is closed.
        dialogs.Expect<QDialog>([&](QDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key_F1);
            Child<HelpViewer>(dialog).close();
            use(dialog);
            Click(dialog, "IDOK");
        });
        Choose(command);
    }

    // The value is refused with those words, and the dialog stays open.
    void ExpectRefusal(QDialog& dialog, const QString& field, const QString& value, const QString& words) {
        // The old value is put back at the end, so that the OK in Run is not refused as well.
        const QString before = TextOf(dialog, field);
        Type(dialog, field, value);
        dialogs.Answer(words);
        Click(dialog, "IDOK");
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, field, before);
    }

    // Rooms of heights 16 and 12, with their facing walls selected from west to east.
    void OpenFacingRooms() {
        CDataProject project = GridProject(1, 1);
        project.m_pLevel.m_pSectors[AddSector(project.m_pLevel, Room(40, 0))].m_dFloorAltitude = -4;
        Open(project);
        Press(Qt::Key_W);
        ClickMap({41, 8});
        ClickMap({15, 8}, Qt::ControlModifier);
    }

    static QString TextOf(const QDialog& dialog, const QString& field) {
        return Child(dialog, field).property("text").toString();
    }
};

TEST_F(DialogsTest, PolygonsAndCylindersAreCheckedAndBuiltInTheMiddleOfTheView) {
    Open(GridProject(0, 0));
    Run("ID_CREATE_CYLINDER", [&](QDialog& dialog) {
        ExpectRefusal(dialog, "m_nSides", "3", "Please enter an integer between 4 and 200.");
        ExpectRefusal(dialog, "m_dOuterRadius", "20", "The outer radius must be greater\nthan the inner radius.");
        Type(dialog, "m_nSides", "199");
        // The second step up would lead to 201, so the field has to stop at its limit of 200.
        for (int i = 0; i < 2; ++i) QTest::keyClick(&Child(dialog, "m_nSides"), Qt::Key_Up);
        Type(dialog, "m_dInnerRadius", "7.5");
    });
    EXPECT_FALSE(IsEnabled("ID_CREATE_CYLINDER"));
    ClickMap({-50, -50});
    Run("ID_EDIT_INSERT", [&](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "gap").isEnabled());
        ExpectRefusal(dialog, "m_nSides", "2", "Illegal number of Sides.");
        ExpectRefusal(dialog, "m_nRadius", "101", "Illegal Radius.");
    });
    // The polygon from the previous dialog is still selected, and the new one is cut into it as a
    // subsector.
    Run("ID_EDIT_INSERT", [&](QDialog& dialog) {
        Type(dialog, "m_nSides", "5");
        Type(dialog, "m_nRadius", "10");
        Click(dialog, "subsector");
    });
    const CDataLevel saved = Saved().m_pLevel;
    ASSERT_EQ(saved.m_pSectors.size(), 3u);
    // Two circles of 200 sides make 400 walls, and there are two more. The first vertex is 7.5
    // above the middle (16, 8), on the inner circle.
    EXPECT_EQ(saved.m_pSectors[0].m_pWalls.size(), 402u);
    EXPECT_EQ(saved.m_pSectors[0].m_pVertices[0], (CDataVertex{16, 15.5}));
    // The first polygon has four walls of its own and five around the pentagon inside it.
    EXPECT_EQ(saved.m_pSectors[1].m_pWalls.size(), 9u);
}

TEST_F(DialogsTest, ADoorIsBuiltOnceBetweenUnlinkedWalls) {
    OpenFacingRooms();
    Run("ID_CREATE_DOOR", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "m_dHeight"), "8");
        ExpectRefusal(dialog, "m_dWidth1", "20", "less than the length of the wall");
        EXPECT_FALSE(Doc().IsModified());
        Click(dialog, "split2");
        EXPECT_FALSE(Child(dialog, "m_dWidth2").isEnabled());
    });
    const CDataLevel saved = Saved().m_pLevel;
    EXPECT_EQ(saved.m_pSectors.at(3).m_nFlags1, 2);
    // The wall of the first room is split into three, which makes 4 + 2 walls. The split at the
    // second room was switched off, so that room keeps its four.
    EXPECT_EQ(std::pair(saved.m_pSectors[0].m_pWalls.size(), saved.m_pSectors[1].m_pWalls.size()), std::pair(6ul, 4ul));

    ClickMap({41, 8});
    ClickMap({15, 8}, Qt::ControlModifier);
    dialogs.Answer("You cannot create a staircase\nbetween walls already linked.");
    Choose("ID_CREATE_STAIRCASE");
}

TEST_F(DialogsTest, AStaircaseGetsItsStepsAndTheHeightOfTheLowerRoom) {
    OpenFacingRooms();
    Run("ID_CREATE_STAIRCASE", [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "m_dHeight"), "12");
        ExpectRefusal(dialog, "m_nSteps", "0", "between 1 and 1000");
        Type(dialog, "m_nSteps", "7");
    });
    // Seven steps between floors at 0 and -4 make eight rises of 0.5. The steps are sectors 2 to
    // 8, and the last lies one rise short of the second room.
    EXPECT_EQ(Saved().m_pLevel.m_pSectors.at(8).m_dFloorAltitude, -3.5);
}

TEST_F(DialogsTest, ASimpleElevatorNeedsNoHeightAndIsSavedWithItsLogic) {
    OpenFacingRooms();
    Run("ID_CREATE_ELEVATOR", [&](QDialog& dialog) {
        Click(dialog, "simple");
        EXPECT_FALSE(Child(dialog, "m_dHeight").isEnabled());
    });
    const CDataProject saved = Saved();
    EXPECT_EQ(saved.m_pLevel.m_pSectors.back().m_strName, "lift_2");
    // The stop reads 4 where the floor of the second room is stored as -4.
    EXPECT_EQ(saved.m_pInf.m_pItems.at(0).m_lines.at(3), "stop:\t4 hold");
}

TEST_F(DialogsTest, TheTransformsReachTheSelectedSector) {
    Open(GridProject(1, 1));
    EXPECT_FALSE(IsEnabled("ID_TOOLS_FLIP_ROTATE") || IsEnabled("ID_TOOLS_SCALING") || IsEnabled("ID_TOOLS_ALIGNMENT"));
    ClickMap({4, 4});
    Doc().Objects().m_pObjects[0].m_dX = 10;
    // Saves the document and reads the object from the file, so each check covers the whole way
    // through the dialog and the file.
    const auto player = [&] {
        const CDataObjectItem object = Saved().m_pObjects.m_pObjects[0];
        return std::pair(object.m_dX, object.m_dZ);
    };
    Run("ID_TOOLS_FLIP_ROTATE", [&](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "m_nAngle").isEnabled());
        Click(dialog, "rotate");
        ExpectRefusal(dialog, "m_nAngle", "400", "Illegal Angle.");
        Type(dialog, "m_nAngle", "-270");
    });
    // The room's middle is (8, 8) and the object stood at (10, 8). A turn by -270 is a quarter
    // turn counter-clockwise, which takes it from the right of the middle to above it.
    EXPECT_EQ(player(), std::pair(8.0, 10.0));
    Run("ID_TOOLS_FLIP_ROTATE", [&](QDialog& dialog) { Click(dialog, "top_to_bottom"); });
    EXPECT_EQ(player(), std::pair(8.0, 6.0));
    dialogs.Answer("Are you sure you want to rotate\nthe selected items?", QMessageBox::Yes);
    Choose("ID_TOOLS_ROTATE_RIGHT");
    EXPECT_EQ(player(), std::pair(6.0, 8.0));
    dialogs.Answer("Are you sure you want to flip\nthe selected items?", QMessageBox::Yes);
    Choose("ID_TOOLS_FLIP_LEFT");
    Run("ID_TOOLS_SCALING", [&](QDialog& dialog) {
        ExpectRefusal(dialog, "m_dScale", "0.05", "Please enter a number between 0.1 and 10.");
        Type(dialog, "m_dScale", "2.5");
    });
    // The quick flip brought the object back to (10, 8). Its distance of 2 from the middle then
    // grows to 5.
    EXPECT_EQ(player(), std::pair(13.0, 8.0));
}

TEST_F(DialogsTest, DistributionAndVerticalAlignmentNeedThreeSectors) {
    CDataProject project = GridProject(3, 1);
    project.m_pLevel.m_pSectors[2].m_dFloorAltitude = -6;
    project.m_pLevel.m_pSectors[2].m_nAmbient = 10;
    Open(project);
    // Two sectors have nothing between them to adjust, so distribution and vertical alignment must
    // stay unavailable.
    for (const double x : {40, 24}) ClickMap({x, 4}, Qt::ControlModifier);
    EXPECT_FALSE(IsEnabled("ID_TOOLS_DISTRIBUTION"));
    Run("ID_TOOLS_ALIGNMENT", [&](QDialog& dialog) { EXPECT_FALSE(Child(dialog, "m_bVertTop").isEnabled()); });

    ClickMap({4, 4}, Qt::ControlModifier);
    Run("ID_TOOLS_DISTRIBUTION", [&](QDialog& dialog) { Click(dialog, "m_bLight"); });
    Run("ID_TOOLS_ALIGNMENT", [&](QDialog& dialog) { Click(dialog, "m_bVertTop"); });
    const CDataSector middle = Saved().m_pLevel.m_pSectors[1];
    // The middle sector lies halfway between its neighbours: -3 between floors at 0 and -6, and
    // light 15 with 10 at one end.
    EXPECT_EQ(std::tuple(middle.m_dFloorAltitude, middle.m_nAmbient), std::tuple(-3, 15));
    // The offset is half of the 6 units between the outer floors. Only the upper texture was asked
    // for, so the middle one stays at 0.
    EXPECT_EQ(std::tuple(middle.m_pWalls[2].m_top.m_dOffsetY, middle.m_pWalls[2].m_mid.m_dOffsetY), std::tuple(3, 0));
}

TEST_F(DialogsTest, HorizontalAlignmentMeasuresTheGamesTextures) {
    const TestGame game(app);
    game.PutGob("textures.gob", {{"MID.BM", BmOf(Quarters(12, 8))}});
    Open(GridProject(1, 1));
    ClickMap({4, 4});
    Run("ID_TOOLS_ALIGNMENT", [&](QDialog& dialog) { Click(dialog, "m_bHorzMid"); });
    // The texture is 12 wide and wall 0 is 16 long, so wall 1 starts 4 into the picture.
    EXPECT_EQ(Saved().m_pLevel.m_pSectors[0].m_pWalls[1].m_mid.m_dOffsetX, 4);
}

TEST_F(DialogsTest, FindSectorListsTheNamesInOrderAndStatisticsCount) {
    CDataProject project = GridProject(3, 1);
    project.m_pLevel.m_pSectors[0].m_strName = "BETA";
    project.m_pLevel.m_pSectors[2].m_strName = "alpha";
    project.m_pLevel.m_pSectors[2].m_nLayer = 2;
    Open(project);
    Run("ID_TOOLS_FIND_SECTOR", [&](QDialog& dialog) {
        auto& list = Child<QListWidget>(dialog);
        // The unnamed sector is left out. Sorting ignores case, otherwise "BETA" would come before
        // "alpha" and the click on the first entry would find sector 0.
        EXPECT_EQ(list.count(), 2);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    });
    // The chosen sector is on another layer, so the view has to change its layer as well as its
    // centre. Neither counts as a change to the document.
    EXPECT_EQ(Doc().GetSelection(), (Selection{{2}}));
    EXPECT_EQ(Doc().m_nLayer, 2);
    EXPECT_EQ(Editor().Viewport().Centre(), (Point{40, 8}));

    Run("ID_VIEW_STATISTICS", [&](QDialog& dialog) {
        QStringList counts;
        for (const char* field : {"m_nSectors", "m_nWalls", "m_nVertices", "m_nObjects", "m_nInfItems"})
            counts << TextOf(dialog, field);
        // Vertices are counted sector by sector, so corners at the same place in two rooms count
        // twice.
        EXPECT_EQ(counts.join(' '), "3 12 12 1 0");
    });
    EXPECT_FALSE(Doc().IsModified());
}

}  // namespace
}  // namespace df::skarn
