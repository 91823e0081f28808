/*
 * Checks which windows the buttons of the map window and the toolkit open, and that a container
 * named at the start is handled by its manager alone. Each expected window is queued before the
 * click that opens it, and its handler closes it again so that the click can return.
 */
#include <gmock/gmock.h>

#include "common/formats/lfd.h"
#include "kelvor/editing/ui/stat_window.h"
#include "kelvor/mapper/tests/ui/map_window_fixture.h"
#include "kelvor/mapper/ui/dialogs/about_box.h"
#include "kelvor/toolkit/ui/containers/container_window.h"
#include "kelvor/toolkit/ui/toolkit_window.h"
#include "tests/support/locations.h"

namespace df::kelvor {
namespace {

TEST_F(MapWindowTest, TheToolkitAndTheManagersOpenWithTheirAboutBoxAndStatistics) {
    const auto expect_manager = [&](const QString& kind) {
        // kind is captured by value, because the handler runs after expect_manager() has returned.
        dialogs.Expect<ContainerWindow>([&, kind](ContainerWindow& manager) {
            EXPECT_EQ(manager.windowTitle(), "KELVOR " + kind + " File Manager");
            dialogs.Expect<TAboutBox>([](QDialog& about) { about.reject(); });
            Click(manager, "SpeedButtonAbout");
            Click(manager, "SpeedButtonExit");
        });
    };
    const auto open_managers = [&](const QWidget& opener) {
        expect_manager("GOB");
        Click(opener, "SpeedButtonGobFM");
        expect_manager("LFD");
        Click(opener, "SpeedButtonLfdFM");
    };
    open_managers(window);
    dialogs.Expect<TTktWindow>([&](TTktWindow& toolkit) {
        // The toolkit has the same two buttons, so the same sequence is run from it.
        open_managers(toolkit);
        dialogs.Expect<TStatWindow>([](QDialog& statistics) { statistics.reject(); });
        Click(toolkit, "SpeedButtonStat");
        Click(toolkit, "SpeedButtonExit");
    });
    Click(window, "SpeedButtonTKT");
}

TEST_F(MapWindowTest, AContainerOnTheCommandLineRunsOnlyItsManager) {
    const Path lfd = installation.GameDir() / "scene.lfd";
    ReplaceFile(lfd, WriteLfd({.resources = {{"PLTT", "menu", {}}}}));
    dialogs.Expect<ContainerWindow>([&](ContainerWindow& manager) {
        EXPECT_EQ(Child<QLabel>(manager, "PanelLFDEntries").text(), "1");
        // The file is opened as ./SCENE.LFD but stored as scene.lfd; the tool tip must show the
        // full path in the stored spelling.
        EXPECT_EQ(Child<QLabel>(manager, "PanelLFDName").toolTip(), FromPath(std::filesystem::canonical(lfd)));
        Click(manager, "SpeedButtonExit");
    });
    const WorkingFolder working(installation.GameDir());
    EXPECT_FALSE(window.Start({"./SCENE.LFD"}));
    // Opening a container this way must leave no trace in the history.
    EXPECT_TRUE(settings.LFDHistory.empty());

    dialogs.Answer("File does not exist");
    EXPECT_FALSE(window.Start({installation.GameDir() / "none.gob"}));
}

}  // namespace
}  // namespace df::kelvor
