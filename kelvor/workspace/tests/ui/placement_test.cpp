/*
 * Placements are stored from one window and restored into another through a settings file in a
 * temporary folder, including values that lie off every screen.
 */
#include "kelvor/workspace/ui/placement.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

#include "common/base/files.h"
#include "common/base/ini_file.h"

namespace df::kelvor {
namespace {

class WindowPlacement : public testing::Test {
protected:
    // The fallback has a size, so width and height are stored along with the position.
    static constexpr Placement kEditor = {"Wall Editor", {0, 72, 186, 494}};

    TemporaryFolder folder;
    Settings settings{.ProgramDir = folder.Location()};
    QWidget window;
};

TEST_F(WindowPlacement, StartsAtItsDefaultAndComesBackAsItWasLeft) {
    RestorePlacement(window, settings, kEditor);
    EXPECT_EQ(window.geometry(), kEditor.fallback);

    window.setGeometry(30, 40, 300, 200);
    StorePlacement(window, settings, kEditor);
    StoreStayOnTop(settings, kEditor, true);
    // The name is padded to 15 characters before the letter: the 11 of "Wall Editor" and four
    // spaces.
    EXPECT_EQ(IniFile::Load(SettingsIni(settings)).ReadString("WINDOWS", "Wall Editor    W"), "300");

    QWidget next;
    RestorePlacement(next, settings, kEditor);
    EXPECT_EQ(next.geometry(), QRect(30, 40, 300, 200));
    EXPECT_TRUE(StoredStayOnTop(settings, kEditor));
}

TEST_F(WindowPlacement, BringsAWindowBackFromAScreenThatIsGone) {
    // The position lies on no screen and the height is larger than one. W is left out, so the
    // width comes from the fallback.
    ReplaceFile(SettingsIni(settings),
                "[WINDOWS]\nWall Editor    X=9000\nWall Editor    Y=-500\nWall Editor    H=30000");
    RestorePlacement(window, settings, kEditor);
    EXPECT_TRUE(window.screen()->geometry().contains(window.geometry()));
}

}  // namespace
}  // namespace df::kelvor
