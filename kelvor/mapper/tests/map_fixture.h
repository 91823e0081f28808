#pragma once

#include <gmock/gmock.h>

#include "kelvor/mapper/drawing/pixel.h"
#include "kelvor/mapper/view_commands.h"
#include "tests/support/kelvor/levels.h"

namespace df::kelvor {

// Three rooms in a row, in sector mode, on a map that shows the origin in its middle.
class MapTest : public testing::Test {
protected:
    MapTest() { SetMapSize(edit, 400, 300); }

    Pixel At(double x, double z) const { return PixelOf(edit, {x, z}); }

    Workspace workspace{.level = GridLevel(3, 1), .edit = {.MapMode = Mode::kSectors}};
    Level& level = workspace.level;
    EditState& edit = workspace.edit;
    Settings& settings = workspace.settings;
};

inline constexpr Mode kAllModes[] = {Mode::kSectors, Mode::kWalls, Mode::kVertices, Mode::kObjects};

}  // namespace df::kelvor
