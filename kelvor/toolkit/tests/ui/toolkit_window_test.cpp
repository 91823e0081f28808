/*
 * Plays user sessions in the toolkit window: viewing, converting, and the lab tabs that split,
 * group and patch files. The fixture keeps the window open on a temporary folder, and View,
 * ChoosePalette, ClickTab, Info and Convert wrap the gestures that the tests share. Results are
 * read from the window or from the files it writes, which are compared with bytes built by the
 * sample writers. A palette has to be chosen or viewed before a picture that needs one, and
 * answers to modal boxes are queued before the click that raises them.
 */
#include "kelvor/toolkit/ui/toolkit_window.h"

#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "common/desktop/help.h"
#include "kelvor/toolkit/convert/header_patches.h"
#include "kelvor/toolkit/convert/splitting.h"
#include "kelvor/toolkit/tests/samples.h"
#include "kelvor/toolkit/tests/ui/gestures.h"
#include "kelvor/toolkit/ui/controls/file_controls.h"
#include "kelvor/toolkit/ui/controls/picture_view.h"
#include "tests/support/locations.h"
#include "tests/support/ui/modal_script.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;

class Toolkit : public ResourceFolder {
protected:
    Toolkit() { ShowAndActivate(window); }

    void View(const Path& file) {
        auto& filter = Child<QComboBox>(window, "ViewerFilter");
        // The filter is found by its mask, so "Wall.bm" selects the entry whose data is "*.BM".
        filter.setCurrentIndex(filter.findData(FromPath("*" + ToUpper(file.extension().native()))));
        // The file was often written after the list was filled, so the list is read again before
        // the click.
        Click(window, "BNViewRefresh");
        ClickItem(window, "ViewerFile", FromPath(file.filename()));
    }

    void ChoosePalette(const Path& file) {
        dialogs.ChooseFile(file);
        Click(window, "ViewerPaletteSelect");
    }

    // Clicks where the tab is drawn, so that the window can still refuse the change. A caption
    // that no tab has clicks nothing.
    void ClickTab(const QString& caption) {
        auto& tabs = Child<QTabBar>(window);
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.tabText(tab) == caption) QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
        }
    }

    // BNInfo blocks until its dialog closes, so the text is copied inside the handler while the
    // memo still exists.
    QString Info() {
        QString text;
        dialogs.Expect<QDialog>([&](QDialog& info) {
            text = TextOf(info, "MemoInfo");
            Click(info, "BNOk");
        });
        Click(window, "BNInfo");
        return text;
    }

    // The handler must close the dialog itself, by a successful conversion for instance, or the
    // click on BNConvert does not return.
    void Convert(const std::function<void(QDialog&)>& use) {
        dialogs.Expect<QDialog>(use);
        Click(window, "BNConvert");
    }

    QImage Shown() const { return Child<PictureView>(window).Image(); }
    bool Enabled(const QString& name) const { return Child(window, name).isEnabled(); }

    const Picture picture = SamplePicture(6, 4);
    Settings settings{.ProgramDir = folder.Location()};
    ToolkitState state;
    ModalScript dialogs;
    // The window is given settings, state and the folder, so it is declared after them and
    // destroyed before them.
    TTktWindow window{settings, state, folder.Location()};
};

TEST_F(Toolkit, ShowsATextureOnceAPaletteWasClickedAndFollowsTheContrast) {
    const Path bm = Put("Wall.bm", SimpleBm(picture));
    // No palette has been chosen yet, so the click raises this message and leaves no picture.
    dialogs.Answer("You must select a PAL palette !");
    View(bm);
    EXPECT_TRUE(Shown().isNull());

    View(pal);
    // Sent straight to the image, with no button held: pointing is enough to name a colour. 18 is
    // 12 in hexadecimal.
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 30), QPointF(), Qt::NoButton, {}, {});
    QApplication::sendEvent(&Child(window, "Image"), &move);
    EXPECT_EQ(TextOf(window, "PanelText"), "Color 018  0x12");

    View(bm);
    EXPECT_EQ(Shown().pixel(1, 0), qRgb(32, 0, 36));
    QTest::keyClick(&Child(window, "SEcontrast"), Qt::Key_Up);
    // One step of contrast raises the multiplier from 4 to 5. The palette values behind this pixel
    // are 8 and 9: times 4 they give 32 and 36, times 5 they give 40 and 45.
    EXPECT_EQ(Shown().pixel(1, 0), qRgb(40, 0, 45));
    EXPECT_EQ(settings.VGAMultiplier, 5);
    EXPECT_TRUE(Info().contains("Size X      : 6"));

    dialogs.Answer("damaged");
    // The file ends after two bytes, so reading it fails; the earlier picture and its information
    // must not stay on view.
    View(Put("cut.bm", "BM"));
    EXPECT_TRUE(Shown().isNull());
    EXPECT_EQ(Info(), "");
}

TEST_F(Toolkit, StepsThroughAnAnimAndConvertsTheFrameOnView) {
    ChoosePalette(pltt);
    EXPECT_THAT(settings.PLTHistory, ElementsAre(pltt));
    View(Put("intro.v2.anm", SampleAnim(5)));
    // Both ends hold: going back from frame 0 stays at 0 and going on from 4 stays at 4. Frame n
    // of the sample is n + 2 pixels wide, so the width shows that the picture moved along with the
    // number.
    const std::pair<const char*, int> steps[] = {{"SBPrevFrame", 0}, {"SBNextFrame", 1}, {"SBFirstFrame", 0},
                                                 {"SBLastFrame", 4}, {"SBNextFrame", 4}, {"SBPrevFrame", 3}};
    for (const auto& [button, frame] : steps) {
        Click(window, button);
        EXPECT_EQ(TextOf(window, "EDFrameNum").toInt(), frame) << button;
        EXPECT_EQ(Shown().width(), frame + 2) << button;
    }
    Convert([](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "ConvertBM").isEnabled());
        Click(dialog, "ConvertBMP");
    });
    // Frame 3 was on view, hence a width of 5. Only the last extension is replaced, which keeps
    // ".v2" in the name.
    EXPECT_EQ(ReadBmp(ReadFile(folder / "intro.v2.bmp")).picture, SamplePicture(5, 2, 3));

    View(Put("other.anm", SampleAnim(5)));
    // Another ANIM begins at its frame 0, 2 pixels wide, and not at the frame 3 left behind by the
    // first.
    EXPECT_EQ(Shown().width(), 2);
}

TEST_F(Toolkit, TheConvertDialogStaysOpenWithItsChoicesUntilAFileIsWritten) {
    View(PutBitmap("art.bmp", picture));
    EXPECT_EQ(Shown().size(), QSize(6, 4));
    Convert([&](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "ConvertBMP").isEnabled());
        // A typed name is used as it stands, extension included, whichever format is then written.
        Type(dialog, "ConvertName", "named.xyz");
        dialogs.Answer("You must select a palette !");
        // Refused for want of a palette. The dialog stays open, so the rest of the handler goes on
        // with the same fields.
        Click(dialog, "ConvertFME");
        dialogs.Expect<QDialog>([](QDialog& options) {
            Click(options, "ConvertNoPal");
            EXPECT_FALSE(Child(options, "ConvertPalette").isEnabled());
            Click(options, "BNOk");
        });
        Click(dialog, "ConvertPaletteOptions");
        // A negative insertion point is allowed; it is the X field, not filled in yet, that is
        // refused next.
        Type(dialog, "ConvertFMEInsertY", "-9");
        dialogs.Answer("Invalid X Insertion Point");
        Click(dialog, "ConvertFME");
        // Above 32767, the largest signed 16-bit number. An FME insertion is not bound by this, as
        // 70000 is accepted in a later test.
        Type(dialog, "ConvertDELTOffsetX", "40000");
        dialogs.Answer("Invalid X Offset");
        Click(dialog, "ConvertDELT");
        Type(dialog, "ConvertFMEInsertX", "3");
        Click(dialog, "ConvertFMEFlip");
        Click(dialog, "ConvertFME");
    });
    // 3 and -9 are the typed insertion point and the final 1 is the flip. The name typed before
    // the refusals was kept.
    EXPECT_EQ(ReadFile(folder / "named.xyz"), WriteFme({3, -9, 1}, EncodeCompressedCell(picture)));

    View(pal);
    Convert([](QDialog& dialog) { Click(dialog, "ConvertPLTT"); });
    // The earlier "named.xyz" does not carry over: the new file is named after the palette on
    // view.
    EXPECT_EQ(ReadFile(folder / "LEVEL.plt"), ReadFile(pltt));
}

TEST_F(Toolkit, EveryRefillOfTheFileListTakesThePictureAway) {
    const Path bmp = PutBitmap("art.bmp", picture);
    const auto press = [this](const QString& control, Qt::Key key) { QTest::keyClick(&Child(window, control), key); };
    // Pairs a label for failure messages with a gesture that makes the file list fill again.
    const std::pair<const char*, std::function<void()>> refills[] = {
        {"folder",
         [&] {
             press("ViewerDirectory", Qt::Key_Up);
             press("ViewerDirectory", Qt::Key_Return);
         }},
        {"drive",
         [&] {
             // The gesture must change the selection, so it goes up unless the first drive is the
             // current one.
             press("ViewerDrive",
                   Child<QComboBox>(window, "ViewerDrive").currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
         }},
        {"filter", [&] { press("ViewerFilter", Qt::Key_Down); }},
        {"refresh", [&] { Click(window, "BNViewRefresh"); }},
    };
    for (const auto& [refill, gesture] : refills) {
        // The folder and drive gestures lead elsewhere, so each round returns to the folder that
        // holds the bitmap.
        Child<DirectoryListBox>(window, "ViewerDirectory").SetDirectory(folder.Location());
        View(bmp);
        // Without a picture to begin with, the check after the gesture would pass for the wrong
        // reason.
        ASSERT_FALSE(Shown().isNull()) << refill;
        gesture();
        EXPECT_TRUE(Shown().isNull()) << refill;
        EXPECT_TRUE(Enabled("BNInfo") && !Enabled("BNConvert")) << refill;
    }
}

TEST_F(Toolkit, TheBmLabTakesAPictureThroughABitmapAndBack) {
    const Path bm = Put("LIGHTS.BM", MultipleBm(120));
    ChoosePalette(pal);
    View(bm);
    ClickTab("BM Lab");
    EXPECT_EQ(TextOf(window, "BMLabSplitDirName"), "Not split !");
    Click(window, "BMLabSplit");
    EXPECT_FALSE(Enabled("BMLabSplit"));
    Click(window, "BMLabGroup");
    // Splitting and grouping with nothing changed between has to give the same file byte for byte.
    EXPECT_EQ(ReadFile(bm), MultipleBm(120));

    ClickItem(window, "BMLabSplitDir", "001.bm");
    Click(window, "BMLabConvert");
    // Switches the list from the BM files to the bitmaps, where the converted 001.bmp now is.
    QTest::keyClick(&Child(window, "BMLabSplitFilter"), Qt::Key_Down);
    // Replaces the converted bitmap with another picture, so that the way back can be told from
    // the original.
    PutBitmap("LIGHTS.bm_/001.bmp", picture);
    ClickItem(window, "BMLabSplitDir", "001.bmp");
    dialogs.Answer("Transparent ?", QMessageBox::No);
    // 001.bm is still there from the split, so converting back has to ask.
    dialogs.Answer("Overwrite ", QMessageBox::Yes);
    Click(window, "BMLabConvert");
    Type(window, "BMLabSpeed", "7");
    Click(window, "BMLabGroup");
    Click(window, "BMLabWeapon");

    const Bm grouped = ReadBm(ReadFile(bm));
    // An assertion, because images[1] is read next.
    ASSERT_EQ(grouped.images.size(), 3u);
    EXPECT_EQ(grouped.images[1].picture, picture);
    // The weapon setting reaches the file's own header alone; the image keeps the opaque mark from
    // answering No.
    EXPECT_EQ(std::tuple(grouped.frame_rate, grouped.header.transparent, grouped.images[1].header.transparent),
              std::tuple(7, kBmWeapon, kBmOpaque));
}

TEST_F(Toolkit, TheAnimLabMakesANewAnimOnlyFromASplitDirectory) {
    ANIMSplit(Put("source.anm", SampleAnim(3)), folder / "Intro.an_");
    ClickTab("ANIM Lab");
    EXPECT_FALSE(Enabled("ANIMLabSplit") || Enabled("ANIMLabGroup"));
    // A proper DELT, refused because of the folder it stands in.
    dialogs.ChooseFile(Put("pictures/000.dlt", WriteDelt({.picture = picture})));
    dialogs.Answer("must end in .an_");
    Click(window, "ANIMLabNewAnim");

    const Path anim = Put("INTRO.ANM", "old");
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Runs before each answer: the second time round it proves that No left the file alone.
        EXPECT_EQ(ReadTextFile(anim), "old");
        dialogs.ChooseFile(folder / "Intro.an_/000.dlt");
        dialogs.Answer("Overwrite ", answer);
        Click(window, "ANIMLabNewAnim");
    }
    // The folder is "Intro.an_" and the file "INTRO.ANM", so the existing file was found without
    // regard to case and written over under its own spelling.
    EXPECT_EQ(ReadFile(anim), SampleAnim(3));
    EXPECT_THAT(SelectedItems(window, "ViewerFile"), ElementsAre("INTRO.ANM"));

    dialogs.Expect<QDialog>([&](QDialog& options) {
        Type(options, "ConvertPalette", FromPath(pltt));
        Click(options, "BNOk");
    });
    Click(window, "ANIMLabPalOpt");
    ClickItem(window, "ANIMLabSplitDir", "002.dlt");
    Click(window, "ANIMLabConvert");
    // Frame 2 of the sample is 2 + 2 pixels wide.
    EXPECT_EQ(ReadBmp(ReadFile(folder / "Intro.an_/002.bmp")).picture, SamplePicture(4, 2, 2));
}

TEST_F(Toolkit, TheDeltAndFmeLabsPatchOnlyAFileOfTheirKind) {
    const Path delt = Put("a.dlt", WriteDelt({3, -4, picture}));
    ChoosePalette(pltt);
    View(delt);
    ClickTab("FME Lab");
    // A DELT is on view, so the FME commands are not offered.
    EXPECT_FALSE(Enabled("FMELabFlip"));
    ClickTab("DELT Lab");
    Type(window, "DELTLabXOffset", "12a");
    dialogs.Answer("Invalid X Offset");
    Click(window, "DELTLabApplyOffsets");
    Type(window, "DELTLabXOffset", "12");
    Click(window, "DELTLabApplyOffsets");
    // Only X was typed. Y stays -4, and the refused "12a" changed nothing.
    EXPECT_EQ(DELTGetOffsets(delt), (Offsets{12, -4}));

    ClickTab("View/Convert");
    ChoosePalette(pal);
    const Path fme = Put("a.fme", WriteFme({1, 2}, EncodePlainCell(picture)));
    View(fme);
    ClickTab("FME Lab");
    Type(window, "FMELabYInsert", "70000");
    Click(window, "FMELabApplyInserts");
    Click(window, "FMELabFlip");
    dialogs.Answer("Not Implemented Yet !");
    Click(window, "FMELabCompress");
    // X keeps its 1, Y takes 70000, and the flip sets the last value. The cell is still plain,
    // since the compress command only gave its message.
    EXPECT_EQ(ReadFile(fme), WriteFme({1, 70000, 1}, EncodePlainCell(picture)));
}

TEST_F(Toolkit, HelpFollowsTheTabThatWasLastAccepted) {
    SetHelpFolder(SourceDataFolder() / "help/kelvor");
    const auto topic = [this] {
        Click(window, "SpeedButtonHelp");
        return Child<HelpViewer>(window).Topic();
    };
    EXPECT_EQ(topic(), "klvtkt_help_viewconvert");
    for (const QString lab : {"ANIM", "BM", "DELT", "FME"}) {
        ClickTab(lab + " Lab");
        // "ANIM", for example, leads to "klvtkt_help_labanim".
        EXPECT_EQ(topic(), "klvtkt_help_lab" + lab.toLower());
    }
    dialogs.Answer("Not Implemented Yet !");
    // This tab is refused, so the window stays on the FME tab of the last round and help goes on
    // following that one.
    ClickTab("WAX Lab");
    EXPECT_TRUE(Child(window, "FMELabFMEName").isVisible());
    EXPECT_EQ(topic(), "klvtkt_help_labfme");
}

}  // namespace
}  // namespace df::kelvor
