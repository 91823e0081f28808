/*
 * Checks the tools window page by page through its buttons and fields. Open turns to a page and
 * shows the window, ExpectRefusal presses a button that must answer with a message and leave the
 * level alone, and ExpectChange presses one that must alter it and close the window. The Modified
 * flag and the spy on LevelChanged are not reset within a test, so refusals have to come before
 * the first change.
 */
#include "kelvor/editing/ui/tools_window.h"

#include <QSignalSpy>

#include "common/base/files.h"
#include "common/desktop/help.h"
#include "kelvor/editing/tests/editing_fixture.h"
#include "tests/support/locations.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

using Page = TToolsWindow::Page;

class Tools : public EditingTest {
protected:
    void Open(Page page) {
        tools.TurnTo(page);
        ShowAndActivate(tools);
    }

    void ExpectRefusal(const QString& button, const QString& message) {
        ModalScript script;
        script.Answer(message);
        Click(tools, button);
        EXPECT_TRUE(tools.isVisible() && !level.Modified && changes.isEmpty());
    }

    // Fits one change per test with the window unpinned, since it counts a single signal and wants
    // the window closed.
    void ExpectChange(const QString& button) {
        Click(tools, button);
        EXPECT_TRUE(!tools.isVisible() && level.Modified && changes.size() == 1);
    }

    TToolsWindow tools{workspace, nullptr};
    // Declared after tools, because members are constructed in this order and the spy connects to
    // the finished window.
    QSignalSpy changes{&tools, &TToolsWindow::LevelChanged};
};

TEST_F(Tools, StitchingAsksForWhatIsMissingInTurn) {
    Open(Page::kStitching);
    ExpectRefusal("BNStitch", "You must be in WALL Mode");
    edit.MapMode = Mode::kWalls;
    ExpectRefusal("BNStitch", "at least 2 WALLS");
    edit.WLMultis = {{0, 1}, {1, 1}};
    ExpectRefusal("BNStitch", "Horizontal or/and Vertical");
    Click(tools, "CBStitchVert");
    ExpectRefusal("BNStitch", "for Vertical Stitching");
    Click(tools, "CBVBot");
    Click(tools, "CBStitchHoriz");
    ExpectRefusal("BNStitch", "for Horizontal Stitching");
    Click(tools, "CBHTop");
    Click(tools, "RGStitchHoriz1");
    Sector(1).FloorAlt = 3;
    ExpectChange("BNStitch");
    // Wall {0, 1} is shifted back by one wall length of 16, and the bottom texture follows the
    // floor that was raised by 3. The top offset stays 0, as only CBVBot was ticked.
    EXPECT_TRUE(Wall(0, 1).TopTx.OffsX == -16 && Wall(1, 1).BotTx.OffsY == 3 && Wall(1, 1).TopTx.OffsY == 0);
}

TEST_F(Tools, DistributionTakesTheChosenAltitudes) {
    Sector(2).FloorAlt = Sector(2).CeilingAlt = 32;
    Open(Page::kDistribution);
    ExpectRefusal("BNDistribute", "at least 3 SECTORS");
    edit.SCMultis = {0, 1, 2};
    ExpectRefusal("BNDistribute", "Altitudes or/and Ambient");
    Click(tools, "CBAltitudes");
    Click(tools, "RGAltitudes1");
    ExpectChange("BNDistribute");
    // The ceiling lands halfway between 16 and 32, which is 24. The floor stays at 0, as only the
    // ceilings were chosen.
    EXPECT_TRUE(Sector(1).FloorAlt == 0 && Sector(1).CeilingAlt == 24);
}

TEST_F(Tools, APolygonNeedsNumbersThatCanBeHeld) {
    Open(Page::kPolygon);
    for (const char* radius : {"", "-1", "1,5", "1e39"}) {
        Type(tools, "EDPolyRadius", radius);
        ExpectRefusal("BNPolygon", "Wrong value for Radius");
    }
    Type(tools, "EDPolyRadius", "0");
    ExpectRefusal("BNPolygon", "Radius cannot 0");
    Type(tools, "EDPolyRadius", " 4");
    ExpectRefusal("BNPolygon", "Center X");
    tools.SetPolygonCenter({8, 7});
    QTest::keyClick(&Child(tools, "SEPolySides"), Qt::Key_Up);
    Click(tools, "RGPolyAs1");
    ExpectChange("BNPolygon");
    // With the centre 8,7 and radius 4 the first corner is at 7 - 4 = 3, and one key press took
    // the sides from 3 to 4.
    EXPECT_EQ(Corners(3), "8,3 4,7 8,11 12,7");
    EXPECT_EQ(Wall(3, 0).Adjoin, 0);
}

TEST_F(Tools, PinnedItDeformsAgainAndAgainAndRotatesClockwise) {
    Open(Page::kDeformations);
    Type(tools, "EDTranslateX", "8");
    ExpectRefusal("BNTranslate", "Wrong value for Z Translation Offset");
    Type(tools, "EDScale", "0");
    ExpectRefusal("BNScale", "must be > 0");
    Type(tools, "EDScale", "1e38");
    ExpectRefusal("BNScale", "Wrong value for Scaling Factor");

    Click(tools, "CBPinTools");
    Type(tools, "EDTranslateZ", "-1");
    Click(tools, "BNTranslate");
    Click(tools, "BNTranslate");
    Type(tools, "EDRotate", "90");
    QTest::keyClick(&Child(tools, "EDRotate"), Qt::Key_Return);
    // Two moves by 8,-1 bring the first corner from 0,0 to 16,-2, and the quarter turn goes about
    // that corner: 16,14 becomes 32,-2.
    EXPECT_EQ(Corners(0), "16,-2 32,-2 32,-18 16,-18");
    EXPECT_TRUE(tools.isVisible() && changes.size() == 3);
}

TEST_F(Tools, FlipsOnlySectorsAndObjects) {
    Open(Page::kFlipping);
    ExpectRefusal("BNFlip", "Horizontal or/and Vertical");
    Click(tools, "CBFlipHorizontal");
    edit.MapMode = Mode::kWalls;
    ExpectRefusal("BNFlip", "SECTOR or OBJECT Mode");
    edit.MapMode = Mode::kSectors;
    ExpectChange("BNFlip");
    // The corners are mirrored at x = 0 and listed in reverse, so that the walls keep running the
    // same way round.
    EXPECT_EQ(Corners(0), "-16,0 -16,16 0,16 0,0");
}

TEST_F(Tools, LayersObjectsAndRereadsTheINFFile) {
    const TemporaryFolder project;
    ReplaceFile(project / "secbase.inf", "INF 1.0\nitems 1\nitem: sector name: lift\nseq\nclass: elevator basic\n");
    edit.ProjectDir = project.Location();
    edit.LevelName = "SECBASE";
    Sector(1).Name = "lift";
    // The first object lies in sector 0 but names sector 2, and the second names none. BNLayerNON
    // fills in only the missing one, while BNLayerALL also corrects the first.
    level.ObjectList = {{.Sec = 2, .X = 8, .Z = 8}, {.X = 24, .Z = 8}};

    Open(Page::kGeneral);
    Click(tools, "CBPinTools");
    Click(tools, "BNLayerNON");
    EXPECT_TRUE(level.ObjectList[0].Sec == 2 && level.ObjectList[1].Sec == 1);
    Click(tools, "BNLayerALL");
    EXPECT_EQ(level.ObjectList[0].Sec, 0);
    Click(tools, "BNRereadINF");
    EXPECT_TRUE(Sector(1).Elevator);
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(Tools, EveryPageHasItsHelpTopic) {
    SetHelpFolder(SourceDataFolder() / "help" / "kelvor");
    // In the order of the Page values, because the loop casts its counter to Page.
    const char* topics[] = {"toolsgeneral", "toolsstitching", "toolsdistribution",
                            "polygons",     "deformations",   "flipping"};
    for (int page = 0; const char* topic : topics) {
        Open(static_cast<Page>(page++));
        QTest::keyClick(&Child(tools, "CBPinTools"), Qt::Key_F1);
        EXPECT_EQ(Child<HelpViewer>(tools).Topic(), QString("kelvor_help_") + topic);
    }
}

}  // namespace
}  // namespace df::kelvor
