#include "kelvor/mapper/tests/ui/map_window_fixture.h"

namespace df::kelvor {
namespace {

TEST_F(MapWindowTest, OpensAProjectInSectorMode) {
    Open(GridLevel(2, 1));
    EXPECT_TRUE(window.windowTitle().endsWith("test.kvp : SECTORS"));
    EXPECT_EQ(ColourAt({32, 8}), settings.ColWallN);
}

}  // namespace
}  // namespace df::kelvor
