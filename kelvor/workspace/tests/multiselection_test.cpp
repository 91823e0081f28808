/*
 * Pins down that the sets keep the order of selection, and that carrying a selection into another
 * mode replaces the old set there and passes over items the level doesn't have.
 */
#include "kelvor/workspace/multiselection.h"

#include <gmock/gmock.h>

#include "tests/support/kelvor/levels.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using Item = SectorItem;

TEST(Multiselection, TogglesAddsAndRemovesInTheOrderOfSelection) {
    EditState edit;
    // A new EditState toggles. The 5 goes in, comes out at its second turn and returns at its
    // third, now behind 2 and 7.
    for (const int sector : {5, 2, 7, 5, 5}) MultiselectSector(edit, sector);
    EXPECT_THAT(edit.SCMultis, ElementsAre(2, 7, 5));

    edit.MultiselMode = SelectMode::kAdd;
    // The 2 is already selected and keeps its place; only 1 is appended.
    for (const int sector : {2, 1}) MultiselectSector(edit, sector);
    EXPECT_THAT(edit.SCMultis, ElementsAre(2, 7, 5, 1));

    edit.MultiselMode = SelectMode::kRemove;
    for (const int sector : {7, 9}) MultiselectSector(edit, sector);
    EXPECT_THAT(edit.SCMultis, ElementsAre(2, 5, 1));
}

TEST(Multiselection, SectorsBecomeTheirWallsAndObjects) {
    Level level = GridLevel(3, 1);
    level.ObjectList = {{.Sec = 2}, {.Sec = kNone}, {.Sec = 1}, {.Sec = 0}};
    // There is no sector 99, so it must add no walls. The wall and object already selected must be
    // gone afterwards.
    EditState edit{.SCMultis = {2, 99, 0}, .WLMultis = {{1, 1}}, .OBMultis = {1}};

    MultiselSectorsToWalls(level, edit);
    MultiselSectorsToObjects(level, edit);
    EXPECT_THAT(edit.WLMultis, ElementsAre(Item{2, 0}, Item{2, 1}, Item{2, 2}, Item{2, 3}, Item{0, 0}, Item{0, 1},
                                           Item{0, 2}, Item{0, 3}));
    EXPECT_THAT(edit.OBMultis, ElementsAre(0, 3));
    EXPECT_THAT(edit.SCMultis, ElementsAre(2, 99, 0));
}

TEST(Multiselection, WallsThatShareAVertexGiveItOnce) {
    // Wall 3 runs from vertex 3 to 0 and wall 0 from vertex 0 to 1, so vertex 0 comes up twice.
    // There is no wall 9, and the old vertex 2 is replaced.
    EditState edit{.WLMultis = {{0, 3}, {0, 0}, {0, 9}}, .VXMultis = {{0, 2}}};
    MultiselWallsToVertices(GridLevel(1, 1), edit);
    EXPECT_THAT(edit.VXMultis, ElementsAre(Item{0, 3}, Item{0, 0}, Item{0, 1}));
}

}  // namespace
}  // namespace df::kelvor
