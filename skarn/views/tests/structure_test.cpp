/*
 * Runs editing commands straight on the map editor and checks what deleting, splitting, linking
 * and pasting do to a small level. A test builds sectors, chooses an edit mode and a selection,
 * gives commands, and compares corners, wall partners and logic lines. Room corners run clockwise
 * from the lower left, so wall 2 of a 16-unit room is its right side and meets wall 0 of the next
 * room.
 */
#include "skarn/views/geometry/links.h"
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StructureTest : public EditorTest {
protected:
    // The selection must end up empty even when the editor refuses the deletion, since the tests
    // of refusals come through here too.
    void Delete(EditMode mode, Selection selection) {
        Choose(mode, std::move(selection));
        editor.DeleteSelection(prompter);
        EXPECT_TRUE(editor.m_pSelection.empty());
        ExpectSound();
    }
};

TEST_F(StructureTest, DeletingAnAdjoinedWallTakesTheCornerFromBothSidesAndRenumbersTheLogicOfBoth) {
    Rooms(2, 1);
    NameWithLogic(0, "west");
    NameWithLogic(1, "east");
    // Deleting a wall drops the corner it starts from, here (16, 16). The neighbour has the same
    // corner, so both rooms become triangles.
    Delete(EditMode::kWall, {{0, 2}});
    EXPECT_EQ(Corners(0), (Points{{0, 0}, {0, 16}, {16, 0}}));
    EXPECT_EQ(Corners(1), (Points{{16, 0}, {32, 16}, {32, 0}}));
    // Logic for the deleted wall 2 passes to the old wall 3, which takes its number. In the east
    // room wall 1 lost its start, so its line falls back to wall 0 and the later ones drop by one.
    EXPECT_THAT(WallsInLogic("west"), ElementsAre(0, 1, 2, 2));
    EXPECT_THAT(WallsInLogic("east"), ElementsAre(0, 0, 1, 2));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(StructureTest, AWallThatIsStretchedAwayFromItsPartnerIsUnlinked) {
    Rooms(2, 1);
    // Wall 3 starts at (16, 0). Without that corner wall 2 runs from (16, 16) to (0, 0) and no
    // longer lies along the neighbour's wall.
    Delete(EditMode::kWall, {{0, 3}});
    EXPECT_FALSE(IsAdjoined(level, {1, 0}));
    EXPECT_EQ(Corners(1).size(), 4u);
}

TEST_F(StructureTest, NeitherSideMayBeLeftWithTwoWalls) {
    Rooms(2, 1);
    Delete(EditMode::kWall, {{1, 2}});
    const CDataLevel before = level;
    document.SetModifiedFlag(false);
    // The west room could spare the corner, but the east one is a triangle by now and shares it,
    // so the whole deletion is refused.
    Delete(EditMode::kWall, {{0, 2}, {1, 1}});
    Delete(EditMode::kVertex, {{1, -1, 0}});
    EXPECT_EQ(level, before);
    EXPECT_FALSE(document.IsModified());
    EXPECT_THAT(prompter.texts, ElementsAre("Deletion of wall not possible.\n\nSectors must have at least three walls.",
                                            HasSubstr("Deletion of vertex not possible.")));
}

TEST_F(StructureTest, BothSidesOfOneWallOrCornerAreDeletedOnce) {
    for (const auto& [mode, selection] : {std::pair(EditMode::kWall, Selection{{0, 3}, {1, 0}}),
                                          std::pair(EditMode::kVertex, Selection{{0, -1, 3}, {1, -1, 1}})}) {
        Rooms(2, 1);
        Choose(EditMode::kWall, {{0, 2}});
        // The split gives both rooms a fifth corner at (16, 8). The selections below name its two
        // sides, and handling them separately would leave three corners instead of four.
        editor.InsertItem();
        Delete(mode, selection);
        EXPECT_EQ(Corners(0).size(), 4u);
        EXPECT_EQ(Corners(1).size(), 4u);
        EXPECT_TRUE(prompter.texts.empty());
    }
}

TEST_F(StructureTest, ADeletedSectorTakesItsObjectsAndLeavesSolidWalls) {
    Rooms(4, 1);
    for (const double x : {8, 24, 40}) AddObject({x, 8});
    editor.AssignObjectsToSectors();
    // The object was assigned to sector 0 but now stands in sector 1, and it has to go by its
    // present place.
    objects[0].m_dX = 25;  // as a pane would move it
    Delete(EditMode::kSector, {{1}});
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].m_dX, 40);
    EXPECT_FALSE(IsAdjoined(level, {0, 2}));
    EXPECT_EQ(PartnerOf(level, {1, 2}), (WallRef{2, 0}));
}

TEST_F(StructureTest, IslandsGoWithTheirSectorAndHolesWithTheirIsland) {
    AddSector(level, Room(-60, -60, 120, 120));
    AddIsland(AddIsland(0, 30), 10);
    LookAt({45, 45});
    AddIsland(0, 5, 3);
    AddSector(level, Room(100, 0));
    NameWithLogic(0, "hall");

    Delete(EditMode::kSector, {{1}});
    ASSERT_EQ(sectors.size(), 3u);
    EXPECT_EQ(Corners(0).size(), 7u);
    EXPECT_EQ(WallsInLogic("hall").back(), 6);

    // Sector 1 is now the triangle inside the hall. It is selected and also goes with the hall,
    // yet may be removed only once.
    Delete(EditMode::kSector, {{1}, {0}});
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(Corners(0)[0], (Point{100, 0}));
}

TEST_F(StructureTest, SelectedObjectsAreDeletedWhateverTheirOrder) {
    for (const double x : {0, 1, 2, 3}) AddObject({x, 0});
    Delete(EditMode::kObject, {{.m_nObject = 0}, {.m_nObject = 3}, {.m_nObject = 1}});
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].m_dX, 2);
}

TEST_F(StructureTest, InsertSplitsBothSidesHalfToHalfAndRenumbersTheLogicOfBoth) {
    Rooms(2, 2);
    NameWithLogic(0, "west");
    NameWithLogic(1, "east");
    Choose(EditMode::kVertex, {{0, -1, 2}});
    editor.InsertItem();
    EXPECT_EQ(Corners(0), (Points{{0, 0}, {0, 16}, {16, 16}, {16, 8}, {16, 0}}));
    EXPECT_EQ(PartnerOf(level, {0, 2}), (WallRef{1, 1}));
    EXPECT_EQ(PartnerOf(level, {3, 3}), (WallRef{1, 2}));
    // A line stays with the half that starts where the whole wall started, and later walls move up
    // by one: 3 becomes 4 in the west, 1 becomes 2 in the east.
    EXPECT_THAT(WallsInLogic("west"), ElementsAre(0, 1, 2, 4));
    EXPECT_THAT(WallsInLogic("east"), ElementsAre(0, 2, 3, 4));
    ExpectSound();
}

TEST_F(StructureTest, WallsNeedNotFollowTheOrderOfTheirVertices) {
    Rooms(1, 1);
    std::ranges::reverse(sectors[0].m_pVertices);
    // The outline stays the same, but wall 0 now starts at vertex 3. Taking a wall's number for
    // that of its vertex would split or delete the wrong place.
    for (CDataWall& wall : sectors[0].m_pWalls) wall = {.m_nLeft = 3 - wall.m_nLeft, .m_nRight = 3 - wall.m_nRight};
    Choose(EditMode::kWall, {{0, 1}});
    editor.InsertItem();
    Delete(EditMode::kWall, {{0, 0}});
    EXPECT_EQ(Corners(0), (Points{{0, 16}, {8, 16}, {16, 16}, {16, 0}}));
}

TEST_F(StructureTest, AnInsertedObjectIsRegisteredAndSelectedInTheMiddleOfTheView) {
    AddObject({});
    LookAt({3, 5});
    Choose(EditMode::kObject, {{.m_nObject = 0}});
    editor.InsertItem();
    EXPECT_EQ(editor.m_pSelection, (Selection{{.m_nObject = 1}}));
    EXPECT_EQ(PlaceOf(objects[1]), (Point{3, 5}));
    EXPECT_EQ(document.Objects().m_pSprites.at(objects[1].m_nData).m_strName, "STORMFIN.WAX");
}

TEST_F(StructureTest, LinkPrefersTheOwnLayerAndNeverOverwritesALink) {
    AddSector(level, Room(0, 0));
    sectors[AddSector(level, Room(16, 0))].m_nLayer = 1;
    AddSector(level, Room(16, 0));
    Choose(EditMode::kWall, {{0, 0}});
    editor.LinkSelectedWall();
    EXPECT_FALSE(document.IsModified());

    Choose(EditMode::kWall, {{0, 2}});
    editor.LinkSelectedWall();
    // Sectors 1 and 2 have the same outline, but only 2 is on layer 0. The second call must not
    // move the link to sector 1.
    editor.LinkSelectedWall();
    EXPECT_EQ(PartnerOf(level, {0, 2}), (WallRef{2, 0}));
    EXPECT_FALSE(editor.CanLink());
    editor.UnlinkWall();
    EXPECT_TRUE(editor.CanLink());
    ExpectSound();
}

TEST_F(StructureTest, PasteCarriesIslandsObjectsAndTextureNamesIntoAnotherDocumentOnce) {
    AddSector(level, Room(-40, -40, 80, 80));
    AddIsland(0, 10);
    AddObject({0, 0});
    AddObject({30, 30});
    AddObject({300, 30});
    Choose(EditMode::kSector, {{1}, {0}});
    editor.Copy();

    Document other;
    other.m_nLayer = 3;
    other.m_nEditMode = EditMode::kWall;
    CMapEditor other_editor(other, app);
    other_editor.Paste();
    const CDataLevel& pasted = other.Level();
    ASSERT_EQ(pasted.m_pSectors.size(), 2u);
    EXPECT_EQ(pasted.m_pSectors[1].m_nLayer, 3);
    EXPECT_EQ(pasted.GetTextureName(pasted.m_pSectors[0].m_pWalls[0].m_top.m_nTexture), "TOP.BM");
    EXPECT_THAT(IslandsOf(pasted, 0), ElementsAre(1));
    // The object at (300, 30) lies in neither sector and stays behind. The island was selected
    // besides its sector, but its object comes along once.
    EXPECT_EQ(other.Objects().m_pObjects.size(), 2u);
    EXPECT_EQ(other.m_nEditMode, EditMode::kSector);
    EXPECT_EQ(other_editor.m_pSelection, (Selection{{0}}));
    EXPECT_TRUE(other.IsModified());
}

TEST_F(StructureTest, PastedSectorsLinkAmongThemselvesBeforeTheyLinkToTheOriginals) {
    Rooms(2, 1);
    Unlink(level, {0, 2});
    Choose(EditMode::kSector, {{0}, {1}});
    editor.Copy();
    // The copied walls had no link, so pasting has to find one. The originals' walls are free as
    // well, but the copies must choose each other.
    editor.Paste();
    EXPECT_EQ(PartnerOf(level, {2, 2}), (WallRef{3, 0}));
    EXPECT_EQ(sectors[3].m_nNumber, 1);
    ExpectSound();
}

TEST_F(StructureTest, EditingAPastedSectorLeavesTheLogicOfItsOriginalAlone) {
    Rooms(1, 1);
    NameWithLogic(0, "door");
    Choose(EditMode::kSector, {{0}});
    editor.Copy();
    editor.Paste();
    Delete(EditMode::kWall, {{1, 0}});
    EXPECT_THAT(WallsInLogic("door"), ElementsAre(0, 1, 2, 3));
}

TEST_F(StructureTest, ObjectsArePastedInReverseSelectionAndWallsNotAtAll) {
    Rooms(1, 1);
    AddObject({1, 0});
    AddObject({2, 0});
    EXPECT_EQ(editor.PasteMode(), std::nullopt);
    Choose(EditMode::kObject, {{.m_nObject = 0}, {.m_nObject = 1}});
    editor.Copy();
    editor.Paste();
    // The copies are stored in the order selected, so 3 comes from object 1, but the new selection
    // names the last one first.
    EXPECT_EQ(editor.m_pSelection, (Selection{{.m_nObject = 3}, {.m_nObject = 2}}));
    EXPECT_EQ(objects[3].m_dX, 2);

    Choose(EditMode::kWall, {{0, 0}});
    editor.Copy();
    EXPECT_EQ(editor.PasteMode(), std::nullopt);
}

}  // namespace
}  // namespace df::skarn
