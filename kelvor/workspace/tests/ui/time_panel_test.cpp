/*
 * Checks the refresh interval and the text of the clock with and without seconds, and that the
 * text changes once the panel is shown.
 */
#include "kelvor/workspace/ui/time_panel.h"

#include <gtest/gtest.h>

#include <QTest>

namespace df::kelvor {
namespace {

TEST(TimePanel, TicksOnceItIsShown) {
    TTimePanel clock;
    EXPECT_EQ(clock.text().count(':'), 1);
    clock.SetShowSeconds(true);
    EXPECT_EQ(clock.text().count(':'), 2);
    EXPECT_EQ(clock.Refresh(), 333);

    clock.show();
    const QString first = clock.text();
    // Seconds are on, so the text should change within about a second; the 30 seconds are only an
    // upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.text() != first; }, 30'000));
    clock.SetShowSeconds(false);
    EXPECT_EQ(clock.Refresh(), 15'000);
}

}  // namespace
}  // namespace df::kelvor
