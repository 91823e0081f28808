/*
 * Drives the panes beside the map as a user would: clicks select sectors, walls, vertices or
 * objects, keys fill the fields, and Enter, a click on the map or a mode change applies them. A
 * test can alter the project, calls Start to open it, and compares what Saved returns with values
 * it worked out by hand. Message boxes and modal dialogs need their answer registered with dialogs
 * before the action that opens them. Saved also brings in values that were typed but not yet
 * applied.
 */
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

#include "skarn/panes/object_edits.h"
#include "skarn/panes/ui/flag_dialogs.h"
#include "skarn/panes/ui/select_object_dlg.h"
#include "skarn/resources/ui/select_texture_dlg.h"
#include "skarn/views/tests/ui/view_fixture.h"
#include "tests/support/skarn/resources.h"

namespace df::skarn {
namespace {

class Panes : public ViewTest {
protected:
    // The textures differ in colour, so that a single pixel tells which one the preview shows.
    Panes() {
        project.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette()));
        game.PutGob("TEXTURES.GOB", {{"CEILING.BM", BmOf({8, 8, kBlue})},
                                     {"FLOOR.BM", BmOf({8, 8, kRed})},
                                     {"ROCK.BM", BmOf({8, 8, kWhite})},
                                     {"STONE.BM", BmOf({8, 8, kGreen})}});
        game.PutGob("SPRITES.GOB", {{"OFFCFIN.WAX", WaxOf(1, 1, [](int, int, int) { return Picture(8, 8, kCyan); })}});
        game.PutGob("DARK.GOB", {{"GUN.3DO", SquareModel()}});
    }

    // The view takes the focus first, so that the mode key goes to the map and not to another
    // widget.
    void Start(Qt::Key mode, Point click) {
        Open(project);
        View().setFocus();
        Press(mode);
        ClickMap(click);
    }

    // Looked up anew on each call, since a change of mode puts another pane in its place.
    QWidget& Pane() const { return *Doc().m_pPane; }
    QString Title() const { return Child<QLabel>(Pane(), "title").text(); }
    QString Text(const QString& field) const { return Child<QLineEdit>(Pane(), field).text(); }
    // Samples the centre of the widget as drawn, which checks the picture on show and not just the
    // name asked for.
    QRgb Previewed() const {
        const QImage image = Child(Pane(), "m_pPreview").grab().toImage();
        return image.pixel(image.rect().center());
    }

    // Enter goes to the widget that has the keyboard, and that takes a shown and active window.
    void Submit(const QString& field, const QString& text) {
        ShowAndActivate(frame);
        Type(Pane(), field, text);
        Press(Qt::Key_Return);
    }

    // The answer must be waiting before Submit, because the box opens inside it. Afterwards the
    // bad text still stands in its field, the keyboard is in the field named by at, or in the
    // typed one if at is empty, and the document is unchanged. Escape drops the text, so that the
    // next call starts from the stored values.
    void ExpectRefusal(const QString& field, const QString& text, const QString& message, const QString& at = {}) {
        dialogs.Answer(message);
        Submit(field, text);
        EXPECT_EQ(frame.focusWidget()->objectName(), at.isEmpty() ? field : at);
        EXPECT_EQ(Text(field), text);
        EXPECT_FALSE(Doc().IsModified()) << field.toStdString();
        Press(Qt::Key_Escape);
    }

    // Each field gets the next number, from 1.
    void TypeNumbers(const QString& fields) {
        for (int number = 1; const QString& field : fields.split(' ')) Type(Pane(), field, QString::number(number++));
    }

    // Goes by keys, since a choice set from code would not give the signals of a user's choice.
    void Step(const QString& combo, int down) {
        for (int i = 0; i < down; ++i) QTest::keyClick(&Child(Pane(), combo), Qt::Key_Down);
    }

    // Dereferences the picker of the document, so the picker must be open.
    QListWidget& PickerList() const { return Child<QListWidget>(*CSelectTextureDlg::Of(Doc()), "m_list"); }

    // The lambda runs later, when the dialog opens, and so holds copies of both texts. The display
    // name is searched for in column 1, and must match exactly.
    void ExpectCatalog(const QString& category, const QString& display) {
        dialogs.Expect<CSelectObjectDlg>([=](CSelectObjectDlg& dialog) {
            Child<QComboBox>(dialog).setCurrentText(category);
            auto& list = Child<QTreeWidget>(dialog);
            list.setCurrentItem(list.findItems(display, Qt::MatchExactly, 1).value(0));
            Click(dialog, "IDOK");
        });
    }

    TestGame game{app};
    CDataProject project = GridProject(2, 1);
    // Changes made before Start set up the level. Changes made after it only describe the expected
    // result, as the document no longer sees them.
    std::vector<CDataSector>& sectors = project.m_pLevel.m_pSectors;
};

// The sector clicked last, with Ctrl, becomes the first of the selection, which is why sectors[1]
// gets the name, layer, flags and altitudes.
TEST_F(Panes, SectorFieldsReachTheFirstSectorAndOnlyLightAndTexturesTheOthers) {
    Start(Qt::Key_S, {8, 8});
    ClickMap({24, 8}, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Sector 1");
    EXPECT_EQ(Text("m_dCeilingAltitude"), "16");
    EXPECT_EQ(Text("m_dFloorAltitude"), "0");
    TypeNumbers(
        "m_nLayer m_nAmbient m_dAltitude m_nFlags1 m_nFlags2 m_nFlags3 m_dFloorOffsetX m_dFloorOffsetZ "
        "m_dFloorAltitude m_nFloorTextureFlags m_dCeilingOffsetX m_dCeilingOffsetZ m_dCeilingAltitude "
        "m_nCeilingTextureFlags");
    Type(Pane(), "m_strName", "vows");
    Type(Pane(), "m_strFloorTexture", "new.bm");
    Type(Pane(), "m_strCeilingTexture", "");

    for (CDataSector& sector : sectors) {
        sector.m_nAmbient = 2;
        // The fields were numbered in the order typed: 7 and 8 are the floor offsets and 10 its
        // flags. Texture 5 is the new name, added behind the five textures that were there.
        sector.m_floor = {5, 7, 8, 10};
        // An empty texture name is stored as -1.
        sector.m_ceiling = {-1, 11, 12, 14};
    }
    CDataSector& first = sectors[1];
    first.m_strName = "vows";
    std::tie(first.m_nLayer, first.m_nFlags1, first.m_nFlags2, first.m_nFlags3) = std::tuple(1, 4, 5, 6);
    // Altitudes are shown with the opposite sign, so a typed 9 is stored as -9.
    std::tie(first.m_dSecondAltitude, first.m_dFloorAltitude, first.m_dCeilingAltitude) = std::tuple(-3, -9, -13);
    const CDataLevel saved = Saved().m_pLevel;
    EXPECT_EQ(saved.m_pSectors, sectors);
    EXPECT_EQ(saved.GetTextureName(5), "NEW.BM");
}

TEST_F(Panes, SelectingIsNoEditAndUntouchedValuesStay) {
    // Neither 99 nor texture 77 could be typed into the pane, yet both must survive an edit of
    // another field.
    sectors[1].m_nAmbient = 99;
    sectors[1].m_floor.m_nTexture = 77;
    Start(Qt::Key_S, {8, 8});
    ClickMap({24, 8}, Qt::ControlModifier);
    Child(Pane(), "m_dAltitude").setFocus();
    Press(Qt::Key_Return);
    // This click lies outside both sectors and leaves nothing selected, which disables the fields.
    ClickMap({24, 40});
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Child(Pane(), "m_strName").isEnabled());

    ClickMap({24, 8});
    Submit("m_nFlags2", "8");
    sectors[1].m_nFlags2 = 8;
    EXPECT_EQ(Saved().m_pLevel.m_pSectors, sectors);
}

TEST_F(Panes, TypedValuesAreAppliedOnLeavingANumberOnAClickAndOnAModeChange) {
    Start(Qt::Key_S, {8, 8});
    Type(Pane(), "m_dFloorAltitude", "12.346");
    Press(Qt::Key_Tab);
    // Leaving the field only queues the apply, so the test has to let the event loop run. 12.346
    // is rounded to 12.35.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("m_dFloorAltitude") == "12.35"; }, 30'000));
    // The refresh must not undo the selection that Tab made in the next field.
    EXPECT_EQ(Child<QLineEdit>(Pane(), "m_nFloorTextureFlags").selectedText(), "0");
    Type(Pane(), "m_nAmbient", "5");
    // The 5 belongs to sector 0, which is still selected when the click arrives. It has to be
    // applied before the selection moves on.
    ClickMap({24, 8});
    Type(Pane(), "m_nAmbient", "6");
    Choose("ID_VIEW_WALL");
    EXPECT_EQ(Title(), "Wall");
    sectors[0].m_dFloorAltitude = -12.35;
    sectors[0].m_nAmbient = 5;
    sectors[1].m_nAmbient = 6;
    EXPECT_EQ(Saved().m_pLevel.m_pSectors, sectors);
}

TEST_F(Panes, ValuesThatTheFilesCannotHoldAreRefused) {
    Start(Qt::Key_S, {8, 8});
    // The refusals share one selection, which works because ExpectRefusal ends by restoring the
    // fields.
    ExpectRefusal("m_nAmbient", "33", "between 0 and 32");
    ExpectRefusal("m_dFloorAltitude", "inf", "enter a number");
    ExpectRefusal("m_strName", "my door", "without blanks");
    ExpectRefusal("m_strFloorTexture", "much_too_long.bm", "no more than 13");
    Press(Qt::Key_W);
    ClickMap({15, 8});
    ExpectRefusal("m_nAdjoin", "2", "between -1 and 1");
    ExpectRefusal("m_nMirror", "4", "between -1 and 3");
    ExpectRefusal("m_nWalk", "-2", "between -1 and 1");
    ExpectRefusal("m_strMidTexture", "a/*.bm", "comment marks");
    // A refused texture name must not leave an entry in the texture list either.
    EXPECT_EQ(Saved().m_pLevel.m_pTextures, project.m_pLevel.m_pTextures);
}

TEST_F(Panes, AClickAwayFromABadValueComplainsOnce) {
    Start(Qt::Key_S, {8, 8});
    Type(Pane(), "m_dAltitude", "x");
    dialogs.Answer("enter a number");
    ClickMap({24, 8});
    // Runs the apply that was queued when the field lost the keyboard. It must find nothing left
    // to complain about, since the selection has moved on.
    QApplication::processEvents();
    EXPECT_EQ(Title(), "Sector 1");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Panes, TheLogicFollowsARenameButNotAFirstOrAnEmptyName) {
    sectors[0].m_strName = "door1";
    project.m_pInf.m_pItems = {{"sector", "door1"}, {"level"}};
    Start(Qt::Key_S, {24, 8});
    // This sector had no name before, so there is no logic to rename.
    Submit("m_strName", "hall");
    ClickMap({8, 8});
    Submit("m_strName", "door2");
    // Clearing the name leaves the logic item at door2, the last name it followed.
    Submit("m_strName", "");
    project.m_pInf.m_pItems[0].m_strName = "door2";
    EXPECT_EQ(Doc().Inf().m_pItems, project.m_pInf.m_pItems);
    EXPECT_EQ(Saved().m_pLevel.SectorNames(), Lines{"hall"});
}

TEST_F(Panes, TheFlagDialogKeepsNumberAndBitsTogether) {
    // Bit 20 lies beyond the twenty named bits, 0 to 19. A click in the list rebuilds the number
    // from the selected lines, so only bits 1 and 19 remain.
    sectors[0].m_nFlags1 = (1 << 20) + 2;
    Start(Qt::Key_S, {8, 8});
    dialogs.Expect<CSectorFlagDlg>([](CSectorFlagDlg& dialog) {
        auto& bits = Child<QListWidget>(dialog);
        EXPECT_TRUE(bits.item(1)->isSelected());
        QTest::mouseClick(bits.viewport(), Qt::LeftButton, {}, bits.visualItemRect(bits.item(19)).center());
        Click(dialog, "IDOK");
    });
    Click(Pane(), "m_nFlags1_button");
    // OK only enters the number in the field. The document changes when Saved has it applied.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Saved().m_pLevel.m_pSectors[0].m_nFlags1, (1 << 19) + 2);

    Choose("ID_VIEW_WALL");
    ClickMap({1, 8});
    dialogs.Expect<CWallFlag3Dlg>([](CWallFlag3Dlg& dialog) {
        // 16 has no line in this list, so Reset must clear the number although no line is
        // selected.
        Type(dialog, "m_nFlags", "16");
        Click(dialog, "reset");
        EXPECT_EQ(Child<QLineEdit>(dialog).text(), "0");
        // 24 is 16 + 8. The 8 selects the fourth line, and the 16 stays because OK reads the
        // number and not the list.
        Type(dialog, "m_nFlags", "24");
        EXPECT_EQ(Child<QListWidget>(dialog).selectedItems().at(0)->text(), "Cannot fire through wall");
        Click(dialog, "IDOK");
    });
    Click(Pane(), "m_nFlags3_button");
    EXPECT_EQ(Saved().m_pLevel.m_pSectors[0].m_pWalls[0].m_nFlags3, 24);
}

TEST_F(Panes, ThePickerFollowsTheSelectionAndItsAnswerKeepsTypedValues) {
    sectors[1].m_ceiling.m_nTexture = project.m_pLevel.FindOrAddTexture("ROCK.BM");
    Start(Qt::Key_S, {8, 8});
    EXPECT_EQ(Previewed(), OnScreen(kRed));
    Click(Pane(), "m_strCeilingTexture_button");
    EXPECT_EQ(Previewed(), OnScreen(kBlue));
    // The open picker moves to the ceiling of the newly selected sector.
    ClickMap({24, 8});
    EXPECT_EQ(PickerList().currentItem()->text(), "rock.bm");
    ShowAndActivate(frame);
    Type(Pane(), "m_nAmbient", "3");
    QTest::keyClick(&PickerList(), Qt::Key_Down);
    // The picked texture is applied together with the 3 that still waits in the ambient field.
    Click(*CSelectTextureDlg::Of(Doc()), "IDOK");
    EXPECT_EQ(Previewed(), OnScreen(kGreen));
    EXPECT_EQ(Doc().Level().GetTextureName(Doc().Level().m_pSectors[1].m_ceiling.m_nTexture), "STONE.BM");
    EXPECT_EQ(Saved().m_pLevel.m_pSectors[1].m_nAmbient, 3);
}

// Numbers typed as texture names are names like others: 18 to 21 become the new textures 5 to 8.
// Adjoin, mirror and walk must reach only the wall clicked last.
TEST_F(Panes, WallFieldsReachAllSelectedWallsButLinksOnlyTheFirst) {
    Start(Qt::Key_W, {8, 15});
    ClickMap({31, 8}, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Wall 2, Sector 1");
    TypeNumbers(
        "m_nAdjoin m_nMirror m_nFlags1 m_nFlags2 m_nFlags3 m_nLight m_dMidOffsetX m_dMidOffsetY "
        "m_nMidTextureFlags m_dTopOffsetX m_dTopOffsetY m_nTopTextureFlags m_dBottomOffsetX m_dBottomOffsetY "
        "m_nBottomTextureFlags m_dSignOffsetX m_dSignOffsetY m_strMidTexture m_strTopTexture "
        "m_strBottomTexture m_strSignTexture");
    Submit("m_nWalk", "0");
    for (CDataWall* wall : {&sectors[1].m_pWalls[2], &sectors[0].m_pWalls[1]}) {
        std::tie(wall->m_nFlags1, wall->m_nFlags2, wall->m_nFlags3, wall->m_nLight) = std::tuple(3, 4, 5, 6);
        wall->m_mid = {5, 7, 8, 9};
        wall->m_top = {6, 10, 11, 12};
        wall->m_bottom = {7, 13, 14, 15};
        wall->m_sign = {8, 16, 17};
    }
    CDataWall& first = sectors[1].m_pWalls[2];
    std::tie(first.m_nAdjoin, first.m_nMirror, first.m_nWalk) = std::tuple(1, 2, 0);
    EXPECT_EQ(Saved().m_pLevel.m_pSectors, sectors);
}

TEST_F(Panes, OnlyASingleVertexCanBeMoved) {
    Start(Qt::Key_V, {32, 16});
    EXPECT_EQ(Title(), "Vertex 2, Sector 1");
    // 30.004 is rounded to 30 when stored.
    Type(Pane(), "m_dX", "30.004");
    Submit("m_dZ", "18");
    // A second vertex in the selection turns the fields off and brings back the plain title.
    ClickMap({0, 0}, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Vertex");
    EXPECT_FALSE(Child(Pane(), "m_dX").isEnabled());
    sectors[1].m_pVertices[2] = {30, 18};
    EXPECT_EQ(Saved().m_pLevel.m_pSectors, sectors);
}

TEST_F(Panes, ObjectFieldsAndTypedLogicAreSavedAndAnUnknownDifficultyStays) {
    // The list of difficulties has no item for 9, so the list shows no choice and the stored value
    // must stay.
    project.m_pObjects.m_pObjects.push_back({.m_strClass = "SAFE", .m_dX = 24, .m_dZ = 8, .m_nDifficulty = 9});
    Start(Qt::Key_O, {8, 8});
    TypeNumbers("m_dX m_dY m_dZ m_dYaw m_dPitch m_dRoll");
    Step("m_nDifficulty", 1);
    Type(Pane(), "m_editSequence", "logic: player");
    // Enter starts a new line in this box, and does not apply the pane as it does in a field.
    Press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "eye true");
    ClickMap({24, 8});
    Submit("m_dYaw", "90");
    const std::vector<CDataObjectItem> saved = Saved().m_pObjects.m_pObjects;
    const CDataObjectItem& player = saved.at(0);
    EXPECT_THAT((std::vector{player.m_dX, player.m_dY, player.m_dZ, player.m_dYaw, player.m_dPitch, player.m_dRoll}),
                testing::ElementsAre(1, -2, 3, 4, 5, 6));
    EXPECT_EQ(player.m_nDifficulty, -2);
    EXPECT_EQ(player.m_pSeq, (Sequence{{"LOGIC", "PLAYER"}, {"EYE", "TRUE"}}));
    EXPECT_EQ(saved.at(1).m_nDifficulty, 9);
    EXPECT_EQ(saved.at(1).m_dYaw, 90);
}

TEST_F(Panes, ANewClassNeedsAFileAndAPickedOneBringsItsLogicVariants) {
    Start(Qt::Key_O, {8, 8});
    Step("m_strClass", 1);
    EXPECT_EQ(Text("m_strName"), "SAFE");
    Step("m_strClass", 1);
    // The yaw is valid. The class just chosen needs a file and the name is empty, so the refusal
    // puts the keyboard in the name field.
    ExpectRefusal("m_dYaw", "1", "name of a file", "m_strName");
    // Escape has put the stored class back, so two steps lead to the same class as the two single
    // steps above.
    Step("m_strClass", 2);
    Click(Pane(), "m_strName_button");
    Click(*CSelectTextureDlg::Of(Doc()), "IDOK");
    EXPECT_EQ(Previewed(), OnScreen(kCyan));
    EXPECT_EQ(Child<QComboBox>(Pane(), "m_cbSequence").count(), 9);
    // Each step refills the list of variants. The second reaches index 2 only if the refill keeps
    // index 1.
    Step("m_cbSequence", 2);
    const CDataObjectItem saved = Saved().m_pObjects.m_pObjects.at(0);
    EXPECT_EQ(saved.m_strData, "OFFCFIN.WAX");
    EXPECT_EQ(saved.m_pSeq, (Sequence{{"LOGIC", "I_OFFICERB"}}));
    EXPECT_EQ(Doc().Objects().m_pObjects[0].m_crColor, saved.m_crColor);
}

TEST_F(Panes, TheCatalogueGivesAWholeObjectOrOnlyItsLogic) {
    Start(Qt::Key_O, {8, 8});
    ExpectCatalog("Robots and Traps", "Laser Turret");
    Click(Pane(), "object");
    EXPECT_GT(qGreen(Previewed()), 100);
    EXPECT_EQ(Saved().m_pObjects.m_pObjects[0].m_pSeq, (Sequence{{"LOGIC", "TURRET"}}));

    ExpectCatalog("Weapons and Ammunition", "Fusion Cutter");
    Click(Pane(), "logic");
    const CDataObjectItem saved = Saved().m_pObjects.m_pObjects[0];
    // Logic replaces the sequence alone, so the class and file from the turret stay.
    EXPECT_EQ(saved.m_strClass + ' ' + saved.m_strData, "3D GUN.3DO");
    EXPECT_EQ(saved.m_pSeq, (Sequence{{"LOGIC", "FUSION"}}));

    Click(Pane(), "generator");
    EXPECT_EQ(Saved().m_pObjects.m_pObjects[0].m_pSeq.size(), 7U);
}

}  // namespace
}  // namespace df::skarn
