/*
 * Lets a job run until its window appears and then fail, to check that unwinding closes the window
 * and restores the cursor.
 */
#include "kelvor/level/ui/progress_window.h"

#include <gmock/gmock.h>

#include <QApplication>

#include "common/base/error.h"
#include "tests/support/ui/driver.h"

namespace df::kelvor {
namespace {

TEST(ProgressWindow, AppearsForALongJobAndLeavesNothingBehindAFailedOne) {
    TProgressWindow window;
    const auto fail_part_way = [&] {
        const ProgressJob job(window, "Loading");
        { const ProgressJob inner(window, "Nested"); }
        window.Step("Parsing", 2);
        // The window appears from within Advance once the repaint interval has passed, so the wait
        // has to keep advancing.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            window.Advance();
            return window.isVisible();
        }));
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw Error("failed");
    };
    EXPECT_THROW(fail_part_way(), Error);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace df::kelvor
