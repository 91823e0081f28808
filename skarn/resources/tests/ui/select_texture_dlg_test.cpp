/*
 * Drives the texture picker through its real widgets and checks what it shows and answers. The
 * fixture packs a few small textures, sprites, a model and a sound into a test game, and Open
 * shows a picker whose Picked signals collect in answers. The tests then press keys, click buttons
 * and choose in combos by object name. They read the result from pixels of the preview, from which
 * buttons are enabled and from the collected answers.
 */
#include "skarn/resources/ui/select_texture_dlg.h"

#include <gmock/gmock.h>

#include "common/formats/voc.h"
#include "skarn/preview/ui/preview_widget.h"
#include "tests/support/hostile_system.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/skarn/resources.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/modal_script.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Picker : public testing::Test {
protected:
    // The game files must be in place before Open, since the tests expect the picker to find them
    // as soon as it is shown.
    Picker() {
        document.m_pProject = GridProject(1, 1);
        document.m_pProject.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette()));
        // The colour index tells which cell is on screen: action 1, side 2, frame 2 gives 100 + 20
        // + 2 + 10 = 132, the value the sprite test waits for.
        const auto numbered = [](int action, int side, int frame) {
            return Picture(8, 8, 100 * action + 10 * side + frame + 10);
        };
        game.PutGob("TEXTURES.GOB", {{"BRICK.BM", BmOf({8, 8, kRed})},
                                     {"STONE.BM", BmOf({16, 32, kGreen})},
                                     {"ZDOOR.BM", BmOf({8, 8, kBlue})}});
        game.PutGob("SPRITES.GOB", {{"DROID.WAX", WaxOf(1, 1, numbered)}, {"GUARD.WAX", WaxOf(2, 3, numbered)}});
        game.PutGob("DARK.GOB", {{"SQUARE.3DO", SquareModel()}});
        game.PutGob("SOUNDS.GOB", {{"BEEP.VOC", WriteVoc({.samples = {128}})}});
    }

    void Open(const PickRequest& request) {
        // The fixture does not own the dialog. A second Open destroys the first one, so picker
        // holds good just for the latest dialog while it is open.
        picker = new CSelectTextureDlg(document, request, nullptr);
        QObject::connect(picker, &CSelectTextureDlg::Picked,
                         [this](PickSlot slot, const QString& name) { answers.emplace_back(slot, name); });
        ShowAndActivate(*picker);
    }

    QComboBox& Combo(const QString& name) { return Child<QComboBox>(*picker, name); }
    void Choose(const QString& combo, const QString& text) {
        // On a combo that can't be edited, setCurrentText ignores an unknown text, so without this
        // check a missing choice would leave the old one in place unnoticed.
        ASSERT_GE(Combo(combo).findText(text), 0);
        Combo(combo).setCurrentText(text);
    }
    // Keys go to whichever widget has the focus, as they would for a user, so the window has to be
    // active first.
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    bool Enabled(const QString& name) { return Child(*picker, name).isEnabled(); }
    // Grabs the widget as painted, so this tests the drawn result and not the preview's data.
    QRgb Shown(int x = 10, int y = 10) { return Child(*picker, "m_pPreview").grab().toImage().pixel(x, y); }

    // The order matters: game and document are built on app, so app has to be constructed before
    // them and destroyed after them.
    AppState app;
    TestGame game{app};
    CSkarnDoc document{app};
    CSelectTextureDlg* picker = nullptr;
    std::vector<std::pair<PickSlot, QString>> answers;
};

TEST_F(Picker, OpensOnTheFieldsNameAndAnswersWithTheNextOne) {
    Open({PickSlot::kFloorTexture, ".bm", "stone.bm"});
    EXPECT_EQ(picker->windowTitle(), "Select Texture - Size (X,Y)= 16 x 32");
    EXPECT_EQ(Shown(), OnScreen(kGreen));
    EXPECT_FALSE(Enabled("play") || Enabled("next") || Enabled("m_angleCombo"));

    // The list runs BRICK, STONE, ZDOOR, so one step down from stone.bm lands on the blue picture.
    Press(Qt::Key_Down);
    EXPECT_EQ(Shown(), OnScreen(kBlue));
    Press(Qt::Key_Return);
    EXPECT_THAT(answers, ElementsAre(Pair(PickSlot::kFloorTexture, "ZDOOR.BM")));
    EXPECT_EQ(CSelectTextureDlg::Of(document), nullptr);
    EXPECT_GE(app.m_nTextureLeft, 0);
}

TEST_F(Picker, ThereIsOneAtATimeAndEscapeGivesNoAnswer) {
    Open({PickSlot::kMidTexture, ".bm"});
    // A QPointer turns null when its object is destroyed, so this tells a deleted dialog from one
    // that is merely hidden.
    const QPointer first = picker;
    Open({PickSlot::kTopTexture, ".bm"});
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(CSelectTextureDlg::Of(document), picker);

    Press(Qt::Key_Escape);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Picker, EveryClassCanBeLookedAtButAFieldTakesOnlyItsOwn) {
    Open({PickSlot::kMidTexture, ".bm", "brick.bm"});
    Choose("m_classCombo", "3DOs");
    EXPECT_EQ(Shown(128, 128), qRgb(0, 255, 0));
    Choose("m_classCombo", "Sounds");
    EXPECT_EQ(Combo("m_categoryCombo").count(), 7);
    EXPECT_FALSE(Enabled("IDOK") || Enabled("save"));
    // With the focus in the list, Return takes the keyboard's way to an answer, which has to be
    // barred just as the disabled IDOK button is.
    Child(*picker, "m_list").setFocus();
    Press(Qt::Key_Return);
    EXPECT_THAT(answers, IsEmpty());

    Choose("m_classCombo", "Textures");
    EXPECT_TRUE(Enabled("IDOK"));
    // The class suits the field again here, yet both buttons go off, so a fitting class alone is
    // not enough to answer.
    Choose("m_categoryCombo", "Skys");
    EXPECT_FALSE(Enabled("IDOK") || Enabled("save"));
}

TEST_F(Picker, FollowsThePaneToAnotherFieldOrKind) {
    // No class fits an empty extension, so the class combo has no current entry.
    Open({PickSlot::kObjectFile, "", "spirit"});
    EXPECT_EQ(Combo("m_classCombo").currentIndex(), -1);
    EXPECT_FALSE(Enabled("IDOK"));

    picker->Retarget({PickSlot::kMidTexture, ".bm", "stone.bm"});
    EXPECT_EQ(Shown(), OnScreen(kGreen));
    // The start of a name is enough to find BRICK.BM, and the answer carries the slot of the
    // latest Retarget.
    picker->Retarget({PickSlot::kSignTexture, ".bm", "bri"});
    Click(*picker, "IDOK");
    EXPECT_THAT(answers, ElementsAre(Pair(PickSlot::kSignTexture, "BRICK.BM")));
}

TEST_F(Picker, StepsThroughTheActionsViewsAndFramesOfASprite) {
    Open({PickSlot::kObjectFile, ".wax", "guard.wax"});
    Choose("m_sceneryCombo", "Attacking 1");
    Choose("m_angleCombo", "090.00");
    EXPECT_FALSE(Enabled("prev"));
    // Two steps lead from frame 0 to frame 2, the last of three, which is why next is disabled
    // afterwards.
    Click(*picker, "next");
    Click(*picker, "next");
    EXPECT_EQ(Shown(), OnScreen(132));
    EXPECT_FALSE(Enabled("next"));
    Click(*picker, "prev");
    EXPECT_EQ(Shown(), OnScreen(131));

    Click(*picker, "play");
    // Playing runs on its own time, so the test polls for the next frame, for up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown() == OnScreen(132); }, 30'000));
    Choose("m_zoomCombo", "100 %");
    // At 100 % the 8 x 8 picture no longer reaches the point (10, 10), which is now black
    // background. The check on the next sprite therefore looks at (2, 2).
    EXPECT_EQ(Shown(), qRgb(0, 0, 0));

    Child<QListWidget>(*picker).setCurrentRow(0);
    // Another sprite starts over at action 0, side 0, frame 0, which is colour 10.
    EXPECT_EQ(Shown(2, 2), OnScreen(10));
    EXPECT_EQ(Combo("m_angleCombo").currentText(), "000.00");
}

TEST_F(Picker, SavesThePictureOrSaysWhyNotAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    Open({PickSlot::kMidTexture, ".bm", "stone.bm"});
    ModalScript dialogs;
    dialogs.ChooseFile(folder / "stone.bmp");
    Click(*picker, "save");

    // A different picture, 8 x 8 and red, is selected before the failing save, so that a file
    // overwritten in spite of the error would show in the final comparison.
    Child<QListWidget>(*picker).setCurrentRow(0);
    const FullDisk full;
    dialogs.ChooseFile(folder / "stone.bmp");
    dialogs.Answer("stone.bmp");
    Click(*picker, "save");
    EXPECT_EQ(CIndexedBitmap::ReadBmp(ReadFile(folder / "stone.bmp")).m_pBits, Picture(16, 32, kGreen));
}

}  // namespace
}  // namespace df::skarn
