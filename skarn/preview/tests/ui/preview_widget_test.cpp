/*
 * Tests what the preview widget paints, by grabbing it as an image and looking at pixels. Show
 * stores a file in the project and loads it through the widget, At reads one pixel, and Painted
 * gives the smallest rectangle around what is not black. The widget has a fixed size of 320 x 160,
 * from which the expected positions are worked out.
 */
#include "skarn/preview/ui/preview_widget.h"

#include <gmock/gmock.h>

#include "common/formats/voc.h"
#include "skarn/preview/picture_writers.h"
#include "tests/support/expectations.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/skarn/resources.h"
#include "tests/support/ui/driver.h"

namespace df::skarn {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);

class PreviewWidgetTest : public testing::Test {
protected:
    PreviewWidgetTest() {
        project.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette()));
        // Without a frame the picture area starts at 0, 0 and fills the widget, so coordinates
        // need no correction.
        widget.setFrameStyle(QFrame::NoFrame);
        widget.resize(320, 160);
    }

    void Show(const std::string& name, Bytes file) {
        project.WriteEntryBytes(name, std::move(file));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(widget.Load(KindOfName(name), name));
    }

    QRgb At(int x, int y) { return widget.grab().toImage().pixel(x, y); }

    // Around all that is not black.
    QRect Painted(const QRect& within = {0, 0, 320, 160}) {
        const QImage image = widget.grab().toImage();
        // Starts as a null rectangle, and stays null when the area is black throughout.
        QRect painted;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x) {
                if (image.pixel(x, y) != kBlack) painted |= QRect(x, y, 1, 1);
            }
        }
        return painted;
    }

    AppState app;
    CDataProject project = GridProject(1, 1);
    PreviewWidget widget{project, app};
};

TEST_F(PreviewWidgetTest, APictureIsScaledFromTheTopLeftAndCutAtTheFrame) {
    Show("WALL.BM", BmOf(Quarters(64, 64)));
    EXPECT_EQ(At(10, 10), OnScreen(kRed));
    EXPECT_EQ(At(150, 150), OnScreen(kYellow));

    // Zoom is the number of a choice, not a factor: 0 fits the picture, 3 triples it to 192 with
    // the height cut at 160, 5 keeps its size and 6 halves it.
    for (const auto& [zoom, size] : {std::pair(0, QSize(160, 160)), {3, {192, 160}}, {5, {64, 64}}, {6, {32, 32}}}) {
        widget.SetZoom(zoom);
        EXPECT_EQ(Painted(), QRect({0, 0}, size)) << zoom;
    }
}

TEST_F(PreviewWidgetTest, ThePicturesOfATextureStandSideBySide) {
    const CIndexedBitmap frames[] = {{{32, 16, kRed}}, {{32, 16, kGreen}}};
    Show("SWITCH.BM", WriteBm(frames));

    // Together the two are 64 x 16, and fitting them to 320 enlarges them five times, so they meet
    // at x = 160.
    EXPECT_EQ(Painted(), QRect(0, 0, 320, 80));
    EXPECT_EQ(At(159, 40), OnScreen(kRed));
    EXPECT_EQ(At(160, 40), OnScreen(kGreen));
}

TEST_F(PreviewWidgetTest, AnAnimationPlaysOnceWithoutBlocking) {
    widget.Preview().m_bAllFrames = true;
    Show("FIRE.WAX", WaxOf(1, 3, [](int, int, int frame) { return Picture(8, 16 - 4 * frame, kRed + frame); }));

    EXPECT_EQ(At(5, 5), OnScreen(kRed));
    // The first frame is still there when Load returns; the others appear while this wait runs the
    // event loop. The time is an upper limit, and the wait ends as soon as the last colour shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return At(5, 5) == OnScreen(kBlue); }, 30'000));
    // The first frame, 16 high, sets a scale of 10 for the whole animation, so the last, 8 x 8,
    // covers 80 x 80 and stays in view.
    EXPECT_EQ(Painted(), QRect(0, 0, 80, 80));
}

TEST_F(PreviewWidgetTest, AModelIsDrawnFromThreeSides) {
    Show("SQUARE.3DO", SquareModel());

    EXPECT_EQ(At(80, 70), qRgb(0, 255, 0));
    // Seen edge-on, the square is a line one pixel thick, here lying flat and in the next check
    // upright.
    EXPECT_EQ(Painted({160, 30, 160, 50}), QRect(181, 40, 119, 1));
    EXPECT_EQ(Painted({60, 80, 100, 80}), QRect(80, 90, 1, 61));
    EXPECT_TRUE(Painted({160, 80, 160, 80}).isNull());
}

TEST_F(PreviewWidgetTest, ASoundIsNamedAndLeavesNoFileInTheCurrentFolder) {
    const Lines before = FileNames(".");
    Show("BEEP.VOC", WriteVoc({.samples = Bytes(100, 128)}));

    // The tolerances leave room for fonts of different sizes.
    EXPECT_NEAR(Painted().center().x(), 160, 3);
    EXPECT_NEAR(Painted().bottom(), 80, 6);
    EXPECT_EQ(FileNames("."), before);
}

TEST_F(PreviewWidgetTest, APaletteIsAGridUntilTheNextResource) {
    widget.ShowPalette(TestPalette());
    EXPECT_EQ(At(2 * 20 + 10, 5), OnScreen(kGreen));
    // The grid has 16 cells of 20 x 10 in each of 16 rows, so column 3 of row 15 is colour 15 * 16
    // + 3 = 243.
    EXPECT_EQ(At(3 * 20 + 10, 15 * 10 + 5), OnScreen(243));
    EXPECT_EQ(At(2 * 20, 5), kBlack);

    EXPECT_FALSE(widget.Load(".bm", "none.bm"));
    EXPECT_TRUE(Painted().isNull());
}

}  // namespace
}  // namespace df::skarn
