/*
 * Drives the map window by keys, buttons and menus and checks the level, the selection and the
 * panels afterwards. A dialog blocks the key press that opens it, so its answer or its handler is
 * queued with dialogs before the key is sent. Keys act on the current mode, on the current item
 * and on the multiple selections, which the tests set directly in edit.
 */
#include <gmock/gmock.h>

#include <QListWidget>
#include <QTabWidget>

#include "common/base/files.h"
#include "kelvor/editing/adjoins.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

using EditingCommands = MapWindowTest;

TEST_F(EditingCommands, InsertAndDeleteWorkOnTheItemsOfTheMode) {
    Open(GridLevel(2, 1));
    const auto counts = [&] {
        return std::vector{level.SectorList.size(), level.SectorList[0].Walls.size(), level.ObjectList.size()};
    };
    // The counts are sectors, walls of sector 0 and objects, starting from 2, 4 and 1. Vertex mode
    // asks the same questions as wall mode, for a new vertex splits a wall. A null question means
    // that the insertion goes ahead unasked.
    const struct {
        Qt::Key mode;
        const char* insert_question;
        const char* delete_question;
        std::vector<std::size_t> grown;
    } cases[] = {{Qt::Key_W, "SPLIT WALL", "WALL DELETE", {2, 5, 1}},
                 {Qt::Key_V, "SPLIT WALL", "WALL DELETE", {2, 5, 1}},
                 {Qt::Key_O, nullptr, "OBJECT DELETE", {2, 4, 2}},
                 {Qt::Key_S, nullptr, "SECTOR DELETE", {3, 4, 1}}};
    for (const auto& [mode, insert_question, delete_question, grown] : cases) {
        Press(mode);
        if (insert_question != nullptr) dialogs.Answer(insert_question, QMessageBox::Yes);
        Press(Qt::Key_Insert);
        EXPECT_EQ(counts(), grown);
        dialogs.Answer(delete_question, QMessageBox::Yes);
        Press(Qt::Key_Delete);
        // Deleting undoes the insertion, which also gives the next mode the same level to start
        // from.
        EXPECT_THAT(counts(), testing::ElementsAre(2, 4, 1));
    }
}

// The window manager draws the caption in its title bar beside the frame's buttons, and cuts what does not fit.
TEST_F(EditingCommands, AQuestionIsWideEnoughForItsLongCaption) {
    Open(GridLevel(2, 1));
    dialogs.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "KELVOR Mapper - Delete Sectors");
        QFont title = QApplication::font("QTitleBar");
        title.setBold(true);
        // The frame's icon and three buttons are squares of the title bar's height.
        const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        EXPECT_GE(box.width(), QFontMetrics(title).horizontalAdvance(box.windowTitle()) + buttons);
        // The click ends the dialog; without it the key press that opened it would not return. No
        // must leave both sectors in place.
        box.button(QMessageBox::No)->click();
    });
    Press(Qt::Key_S);
    Press(Qt::Key_Space);
    Press(Qt::Key_Delete);
    EXPECT_EQ(level.SectorList.size(), 2u);
}

TEST_F(EditingCommands, WallKeysActInWallModeOnlyAndCountTheAdjoins) {
    Open(GridLevel(3, 1));
    settings.ConfirmWallExtrude = false;
    Press(Qt::Key_E);
    // Wall 2 leads to the next room, so in wall mode both keys would find something to do. In
    // sector mode the level has to stay unmodified.
    edit.CurWL = 2;
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(level.Modified);

    Press(Qt::Key_W);
    // Both are walls of the middle room, one to each neighbour. An adjoin joins two walls but
    // counts once, hence 2 and not 4.
    edit.WLMultis = {{1, 0}, {1, 2}};
    Press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Panel("PanelText"), "2 ADJOIN(S) REMOVED");
    Press(Qt::Key_A);
    EXPECT_EQ(Panel("PanelText"), "2 ADJOIN(S) MADE");
    // The extrusion below needs a wall without a partner, so the adjoins have to go first. The new
    // room is sector 3, and its wall 0 joins the extruded wall.
    ChooseFromMenu("Map", "PopupUnAdjoin");
    EXPECT_FALSE(PartnerOf(level, {1, 2}));
    Press(Qt::Key_E);
    EXPECT_EQ(PartnerOf(level, {0, 2}), (SectorItem{3, 0}));
}

TEST_F(EditingCommands, TheModifierChoosesWhatIsStitchedOrDistributed) {
    Level stairs = GridLevel(3, 1);
    // The last room gets values unlike the others, so that stitching has a height of 30 to make up
    // and distribution has something to average.
    stairs.SectorList[2].FloorAlt = stairs.SectorList[2].CeilingAlt = stairs.SectorList[2].Ambient = 30;
    Open(stairs);
    edit.WLMultis = {{0, 1}, {2, 1}};
    edit.SCMultis = {0, 1, 2};

    // The X and Y offsets of the last wall, the X offsets of the first, then the values of the middle sector.
    const auto after = [&](Qt::Key key, Qt::KeyboardModifier modifier) {
        // Starting from the same sectors each time keeps the offsets of one key out of the result
        // of the next.
        level.SectorList = stairs.SectorList;
        Press(key, modifier);
        const TWALL& first = level.SectorList[0].Walls[1];
        const TWALL& last = level.SectorList[2].Walls[1];
        const TSECTOR& middle = level.SectorList[1];
        std::string text;
        const auto add = [&](double a, double b, double c) {
            Append(text, General(a), ',', General(b), ',', General(c), ' ');
        };
        add(last.MidTx.OffsX, last.TopTx.OffsX, last.BotTx.OffsX);
        add(last.MidTx.OffsY, last.TopTx.OffsY, last.BotTx.OffsY);
        add(first.MidTx.OffsX, first.TopTx.OffsX, first.BotTx.OffsX);
        add(middle.FloorAlt, middle.CeilingAlt, middle.Ambient);
        return text;
    };
    // The first wall is 16 long and the floors differ by 30, which gives the offsets of the last
    // wall. F4 sets all three textures, F5 to F7 only the middle, top or bottom one. Alt stitches
    // backwards, so the first wall gets -16, and Control stitches vertically.
    EXPECT_EQ(after(Qt::Key_F4, Qt::NoModifier), "16,16,16 30,30,30 0,0,0 0,16,20 ");
    EXPECT_EQ(after(Qt::Key_F5, Qt::NoModifier), "16,0,0 0,0,0 0,0,0 0,16,20 ");
    EXPECT_EQ(after(Qt::Key_F6, Qt::AltModifier), "0,0,0 0,0,0 0,-16,0 0,16,20 ");
    EXPECT_EQ(after(Qt::Key_F7, Qt::ControlModifier), "0,0,0 0,0,30 0,0,0 0,16,20 ");
    // The middle room gets the averages of its neighbours: (0 + 30) / 2 = 15 for the floor and (16
    // + 30) / 2 = 23 for the ceiling. With Shift it is the light instead: (20 + 30) / 2 = 25.
    EXPECT_EQ(after(Qt::Key_F8, Qt::NoModifier), "0,0,0 0,0,0 0,0,0 15,23,20 ");
    EXPECT_EQ(after(Qt::Key_F8, Qt::ShiftModifier), "0,0,0 0,0,0 0,0,0 0,16,25 ");
}

TEST_F(EditingCommands, ThePaletteOpensOnThePageOfItsKeyAndKeepsItsValues) {
    Open(GridLevel(2, 1));
    const auto expect_page = [&](int page, const std::function<void(QDialog&)>& use) {
        // The handler runs when the dialog opens, after this lambda has returned, so it keeps
        // copies of page and use.
        dialogs.Expect<QDialog>([=](QDialog& tools) {
            EXPECT_EQ(Child<QTabWidget>(tools).currentIndex(), page);
            use(tools);
        });
    };
    edit.GridOn = true;
    expect_page(3, [](QDialog& tools) {
        QTest::keyClicks(tools.focusWidget(), "3");
        Click(tools, "BNPolygon");
    });
    Press(Qt::Key_K);
    ASSERT_EQ(level.SectorList.size(), 3);
    // With the grid on, the centre snaps to a multiple of 8 and the radius is 3. This vertex lies
    // 3 to the right of the centre, so taking 3 away leaves a multiple of 8.
    EXPECT_EQ(std::fmod(level.SectorList[2].Vertices[2].X - 3, 8), 0);

    const auto cancel = [](QDialog& tools) {
        EXPECT_EQ(Child<QLineEdit>(tools, "EDPolyRadius").text(), "3");
        Click(tools, "BitBtn5");
    };
    // The handlers are used up in the order of the three keys below, and each finds the radius
    // typed in the first dialog.
    for (const int page : {4, 5, 5}) expect_page(page, cancel);
    Press(Qt::Key_D);
    Press(Qt::Key_D, Qt::AltModifier);
    Press(Qt::Key_F9);
}

TEST_F(EditingCommands, GotoReachesTheFaultyWallEvenFromVertexMode) {
    Level faulty = GridLevel(2, 1);
    // The wall has a Walk but no adjoin, which the checks report. Row 1 of the list leads nowhere
    // and disables the button; row 2 is the fault, and going there must also switch from vertex to
    // wall mode.
    faulty.SectorList[1].Walls[3].Walk = 1;
    Open(faulty);
    Press(Qt::Key_V);
    dialogs.Expect<QDialog>([](QDialog& checks) {
        Child<QListWidget>(checks).setCurrentRow(1);
        EXPECT_FALSE(Child(checks, "BNGoto").isEnabled());
        Child<QListWidget>(checks).setCurrentRow(2);
        QTest::keyClick(checks.focusWidget(), Qt::Key_Return);
    });
    Press(Qt::Key_F10);
    EXPECT_TRUE(edit.MapMode == Mode::kWalls && edit.CurSC == 1 && edit.CurWL == 3);
}

TEST_F(EditingCommands, QueryAndFindChangeTheSelection) {
    Level named = GridLevel(3, 1);
    named.SectorList[1].Name = named.SectorList[2].Name = "door1";
    Open(named);
    // Both dialogs are accepted as they open. Find then moves from sector 0 to sector 1, while the
    // query selects all three sectors.
    const auto accept = [](QDialog& dialog) { Click(dialog, "OKBtn"); };
    dialogs.Expect<QDialog>(accept);
    Press(Qt::Key_F);
    EXPECT_EQ(edit.CurSC, 1);
    dialogs.Expect<QDialog>(accept);
    Press(Qt::Key_Q);
    EXPECT_EQ(Panel("PanelMulti"), "3");

    Press(Qt::Key_V);
    dialogs.Answer("Query is not allowed in VX Mode!");
    Press(Qt::Key_Q);
}

TEST_F(EditingCommands, EachTextButtonEditsItsOwnFile) {
    Open(GridLevel(1, 1));
    // The paths derive from the open project, so the table can be built only after Open.
    const std::pair<const char*, Path> files[] = {{"SpeedButtonGOL", LevelFile(edit, ".GOL")},
                                                  {"SpeedButtonLVL", edit.ProjectDir / "JEDI.LVL"},
                                                  {"SpeedButtonMSG", edit.ProjectDir / "TEXT.MSG"},
                                                  {"SpeedButtonTXT", edit.ProjectFile.parent_path() / "TEST.TXT"}};
    for (const auto& [button, file] : files) {
        dialogs.Expect<QDialog>([name = button](QDialog& editor) {
            // Typing the button's own name into its file would expose two buttons that share one.
            Type(editor, "Memo", name);
            Click(editor, "SpeedButtonCOmmit");
        });
        Click(window, button);
        EXPECT_THAT(ReadLines(file), testing::ElementsAre(button));
    }
}

}  // namespace
}  // namespace df::kelvor
