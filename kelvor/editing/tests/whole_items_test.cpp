/*
 * Tests the copying and deleting of whole sectors and objects, along with the questions asked
 * beforehand. The commands act on the multiselection together with the current item, then renumber
 * or clear the keys held in level and edit. The prompter supplies the answers and records the
 * texts, so a test can also prove that nothing was asked. LinkOf writes a wall's adjoin, mirror
 * and walk as three numbers, with -1 for none.
 */
#include "kelvor/editing/whole_items.h"

#include "kelvor/editing/tests/editing_fixture.h"
#include "kelvor/level/inf_file.h"

namespace df::kelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sectors = EditingTest;

TEST_F(Sectors, ACopyLiesOnItsSourceWithItsFlagClassesOnly) {
    Sector(1).Name = "door1";
    Sector(1).Flag1 = kDoorFlag | kExplodingFlag;
    Sector(1).InfClasses = Wall(1, 1).InfClasses = {{.SubClass = "switch1"}};
    Sector(1).Trigger = true;
    Wall(1, 1).SignTx = {"SIGN.BM", 2, 3};
    edit.CurSC = 1;
    edit.WLMultis = {{0, 0}};

    EXPECT_TRUE(InsertSectors(workspace, prompter));
    EXPECT_THAT(prompter.texts, IsEmpty());
    EXPECT_EQ(edit.CurSC, 3);
    EXPECT_TRUE(edit.SCMultis.empty() && edit.WLMultis.empty() && level.Modified);
    EXPECT_EQ(Corners(3), Corners(1));
    EXPECT_EQ(Sector(3).Name, "door1");
    // Both classes come from the bits in Flag1. The switch1 class and the trigger mark are not
    // copied.
    EXPECT_THAT(Sector(3).InfClasses, ElementsAre(DoorFlagClass(), ExplodingFlagClass()));
    EXPECT_TRUE(Sector(3).Elevator && !Sector(3).Trigger);
    EXPECT_EQ(Wall(3, 1).SignTx, Wall(1, 1).SignTx);
    EXPECT_THAT(Wall(3, 1).InfClasses, IsEmpty());
    EXPECT_EQ(LinkOf(3, 0), kUnlinked);
}

TEST_F(Sectors, CopiesAreAdjoinedLikeTheirSourcesAndOnlyToEachOther) {
    // These two rooms lie on sectors 0 and 1, so position alone cannot tell which copies belong
    // together.
    level.SectorList.push_back(Room(0, 0));
    level.SectorList.push_back(Room(16, 0));
    Link(level, {3, 2}, {4, 0});
    edit.SCMultis = {0, 4, 1};
    edit.CurSC = 3;

    EXPECT_TRUE(InsertSectors(workspace, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("Confirm MULTIPLE SECTOR INSERTION ?"));
    // Copies follow the selection and the current sector comes last: 0, 4, 1 and 3 become 5, 6, 7
    // and 8.
    EXPECT_THAT(edit.SCMultis, ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(edit.CurSC, 8);
    EXPECT_EQ(Meeting({5, 2}), (SectorItem{7, 0}));
    EXPECT_EQ(Meeting({8, 2}), (SectorItem{6, 0}));
    EXPECT_EQ(LinkOf(7, 2), kUnlinked);
    EXPECT_EQ(Meeting({1, 2}), (SectorItem{2, 0}));
}

TEST_F(Sectors, DeletingOneRenumbersEachLinkByItsOwnValueAndEveryKey) {
    level = GridLevel(5, 1);
    // The walks are set apart from the adjoins, so that a walk computed from the adjoin would show
    // up.
    Wall(3, 2).Walk = kNone;
    Wall(4, 0).Walk = 0;
    Wall(0, 0).Walk = 4;
    level.ObjectList = {{.Sec = 0}, {.Sec = 1}, {.Sec = 4}, {.Sec = kNone}};
    edit.WLMultis = {{4, 1}, {1, 1}, {0, 3}};
    edit.VXMultis = {{1, 0}, {2, 2}};
    edit.CurSC = edit.CurWL = 1;

    EXPECT_TRUE(DeleteSectors(workspace, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("Confirm SECTOR DELETE ?"));
    EXPECT_EQ(LinkOf(0, 2), kUnlinked);
    // This was wall {2, 2} with 3 0 3. Sector numbers above the deleted 1 go down by one.
    EXPECT_EQ(LinkOf(1, 2), "2 0 2");
    EXPECT_EQ(LinkOf(2, 2), "3 0 -1");
    EXPECT_EQ(LinkOf(3, 0), "2 2 0");
    EXPECT_EQ(LinkOf(0, 0), "-1 -1 3");
    EXPECT_EQ(level.ObjectList, (std::vector<TOB>{{.Sec = 0}, {.Sec = kNone}, {.Sec = 3}, {.Sec = kNone}}));
    // {4, 1} becomes {3, 1}, {1, 1} goes with its sector, and {0, 3} lies below the deleted one
    // and stays.
    EXPECT_THAT(edit.WLMultis, ElementsAre(SectorItem{3, 1}, SectorItem{0, 3}));
    EXPECT_THAT(edit.VXMultis, ElementsAre(SectorItem{1, 2}));
    EXPECT_TRUE(edit.CurSC == 0 && edit.CurWL == 0 && level.Modified);
}

TEST_F(Sectors, TheMultiselectionAndTheCurrentOneAreDeletedInAnyOrder) {
    level = GridLevel(6, 1);
    edit.SCMultis = {5, 2};
    edit.OBMultis = {0};
    EXPECT_TRUE(DeleteSectors(workspace, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("Confirm MULTIPLE SECTOR DELETE ?"));
    std::vector<double> west;
    for (const TSECTOR& sector : level.SectorList) west.push_back(sector.Vertices[0].X);
    // Sectors 5 and 2 go along with the current 0, which leaves 1, 3 and 4, each at 16 times its
    // old number.
    EXPECT_THAT(west, ElementsAre(16, 48, 64));
    EXPECT_TRUE(edit.SCMultis.empty() && edit.OBMultis.empty());
}

using WholeItems = EditingTest;

TEST_F(WholeItems, TheLastOnesAreNeverDeleted) {
    // Together with the current sector 0 these are all three.
    edit.SCMultis = {1, 2};
    EXPECT_FALSE(DeleteSectors(workspace, prompter));
    EXPECT_FALSE(DeleteObjects(workspace, prompter));
    level.ObjectList.clear();
    EXPECT_FALSE(InsertObjects(workspace, prompter));
    EXPECT_THAT(prompter.texts, ElementsAre("YOU CANNOT DELETE ALL SECTORS !", "YOU CANNOT DELETE ALL OBJECTS !"));
    EXPECT_FALSE(level.Modified);
}

TEST_F(WholeItems, NoStopsACommandAndItsSwitchSilencesTheQuestion) {
    // An empty multis leaves only the current item, whose deletion is asked about under a switch
    // of its own.
    const struct {
        bool (*command)(Workspace&, Prompter&);
        bool Settings::*confirm;
        OrderedSet<int> multis;
    } cases[] = {
        {InsertSectors, &Settings::ConfirmMultiInsert, {1}}, {InsertObjects, &Settings::ConfirmMultiInsert, {1}},
        {DeleteSectors, &Settings::ConfirmMultiDelete, {1}}, {DeleteObjects, &Settings::ConfirmMultiDelete, {1}},
        {DeleteSectors, &Settings::ConfirmSectorDelete, {}}, {DeleteObjects, &Settings::ConfirmObjectDelete, {}}};
    for (const auto& [command, confirm, multis] : cases) {
        workspace = {.level = GridLevel(3, 1), .edit = {.SCMultis = multis, .OBMultis = multis}};
        level.ObjectList.resize(3);
        // One No is for the first call. The second would stop the next call if that still asked.
        prompter.answers = {Answer::kNo, Answer::kNo};
        EXPECT_FALSE(command(workspace, prompter) || level.Modified);
        EXPECT_EQ(edit.SCMultis.size(), multis.size());
        workspace.settings.*confirm = false;
        EXPECT_TRUE(command(workspace, prompter) && level.Modified);
    }
}

TEST_F(WholeItems, ObjectsAreCopiedInTheOrderOfSelectionAndDeletedTogether) {
    level.ObjectList = {{.X = 0}, {.X = 1, .Seq = {"LOGIC: ANIM"}}, {.X = 2}};
    const std::vector<TOB> before = level.ObjectList;
    edit.OBMultis = {2};
    edit.CurOB = 1;
    EXPECT_TRUE(InsertObjects(workspace, prompter));
    EXPECT_THAT(level.ObjectList, ElementsAre(before[0], before[1], before[2], before[2], before[1]));
    EXPECT_THAT(edit.OBMultis, ElementsAre(3, 4));
    EXPECT_EQ(edit.CurOB, 4);

    edit.OBMultis = {4, 0};
    edit.CurOB = 2;
    EXPECT_TRUE(DeleteObjects(workspace, prompter));
    // Places 0, 2 and 4 are deleted by their numbers from before the deletion, so 1 and 3 remain.
    EXPECT_THAT(level.ObjectList, ElementsAre(before[1], before[2]));
    EXPECT_TRUE(edit.OBMultis.empty() && edit.CurOB == 0);
}

}  // namespace
}  // namespace df::kelvor
