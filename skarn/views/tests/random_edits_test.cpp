/*
 * Runs long random sequences of editor commands, drawing the map after each one, to find states
 * that no hand-written test would think of. Start lays out a level, SelectSome picks targets and
 * EditOnce gives one command, whose refusal EditAndDraw swallows. One test starts from a sound
 * level and demands that it stays sound and survives saving. The other damages the indices first
 * and asks only that the editor copes. The seed comes from the test parameter, and each test
 * object starts its own sequence.
 */
#include <climits>
#include <random>

#include "skarn/views/map/selected.h"
#include "skarn/views/tests/editor_fixture.h"

namespace df::skarn {
namespace {

// Gives the commands that a user could give, at random, to whatever is selected.
class RandomEditsTest : public EditorTest, public testing::WithParamInterface<unsigned> {
protected:
    // Both ends are possible results. The highest must not be below the lowest: with (0, -1) the
    // modulo would divide by zero.
    int Between(int lowest, int highest) { return lowest + static_cast<int>(random_() % (highest - lowest + 1)); }
    bool Toss() { return Between(0, 1) == 1; }
    // At four pixels to the unit this covers x from -50 to 75 and z from -37.5 to 62.5, so it
    // takes in most of the rooms and some empty space. The braces fix the order of the two draws.
    Pixel AnyPixel() { return {Between(200, 700), Between(50, 450)}; }

    void Start() {
        Rooms(4, 4);
        document.m_bGrid = false;
        // Every third room gets a name and logic for its walls, so edits have to renumber items as
        // well as walls.
        for (int i = 0; i < 16; i += 3) NameWithLogic(i, "room" + Decimal(i));
        for (int i = 0; i < 12; ++i) AddObject({i * 5.0, 60 - i * 5.0});
        for (CDataObjectItem& object : objects) document.Objects().RegisterResource(object);
        Choose(EditMode::kSector, {});
    }

    // Clicks would seldom hit a wall or a vertex.
    void SelectSome(int count) {
        editor.m_pSelection.clear();
        // The check for sectors matters because deletions can empty the level, and Between cannot
        // draw from an empty range.
        for (; count > 0 && !sectors.empty(); --count) {
            CSelItem item{Between(0, CountOf(sectors) - 1)};
            // The upper bound is one past the last wall, so some picks do not exist. Those and
            // duplicates are dropped below, which means that fewer than count items, or none, may
            // end up selected.
            const int index = Between(0, CountOf(sectors[item.m_nSector].m_pWalls));
            if (document.m_nEditMode == EditMode::kWall) item.m_nWall = index;
            if (document.m_nEditMode == EditMode::kVertex) item.m_nVertex = index;
            if (document.m_nEditMode == EditMode::kObject) item = {.m_nObject = Between(0, CountOf(objects))};
            if (Exists(document, item) && std::ranges::count(editor.m_pSelection, item) == 0)
                editor.m_pSelection.push_back(item);
        }
    }

    PassageShape AnyPassage() {
        const auto width = [&] { return Toss() ? std::optional<double>(Between(-1, 12)) : std::nullopt; };
        // Widths from -1 to 12 include some that the commands refuse. Multiplying by 1.0 makes the
        // height a double, as braces do not allow narrowing from int.
        return {width(), width(), Between(0, 12) * 1.0, Toss()};
    }

    void EditOnce() {
        if (Toss()) document.SetEditMode(static_cast<EditMode>(Between(0, 3)));
        // One time in four the selection left by the previous command is used again, which tests
        // what commands leave behind.
        if (Between(0, 3) > 0) SelectSome(Between(1, Toss() ? 2 : 5));
        document.m_bGrid = Between(0, 4) == 0;
        const bool sector_mode = document.m_nEditMode == EditMode::kSector;
        const PassageType type = Toss() ? PassageType::kSimple : PassageType::kSunken;
        switch (Between(0, 16)) {
            case 0:
                editor.Select(AnyPixel(), Toss());
                editor.Drag(AnyPixel());
                editor.EndDrag();
                break;
            case 1:
                // The ranges meet at 450 and 250, so the left edge is never beyond the right, nor
                // the top beyond the bottom. The band's catch is then deleted.
                editor.SelectRect({Between(200, 450), Between(50, 250), Between(450, 700), Between(250, 450)});
                [[fallthrough]];
            case 2: editor.DeleteSelection(prompter); break;
            case 3: editor.InsertItem(); break;
            case 4: editor.LinkSelectedWall(); break;
            case 5: editor.UnlinkWall(); break;
            case 6:
                editor.Copy();
                editor.Paste();
                break;
            case 7:
            case 8:
                if (sector_mode)
                    editor.CreatePolygon(
                        {Between(3, 7), Between(5, 30), static_cast<PolygonKind>(Between(0, 2)), Toss()});
                break;
            case 9:
                if (sector_mode) editor.CreateCylinder({Between(4, 6), Toss() ? 360 : Between(1, 360), 30, 10, Toss()});
                editor.ExtrudeWall(8);
                break;
            case 10: editor.CreateDoor(AnyPassage(), type); break;
            case 11: editor.CreateElevator(AnyPassage(), type); break;
            case 12: editor.CreateStaircase(AnyPassage(), Between(1, 4)); break;
            case 13: editor.Flip(Toss() ? FlipDirection::kLeftToRight : FlipDirection::kTopToBottom); break;
            case 14: Toss() ? editor.Rotate(Between(-360, 360)) : editor.Scale(Between(5, 15) / 10.0, Toss()); break;
            case 15: editor.Distribute(true, DistributionTarget::kBoth, true); break;
            default: editor.AlignTextures({true, true, true}, {true, true, true}, [](std::string_view) { return 64; });
        }
    }

    void EditAndDraw() {
        // A refused command still counts as a step: its message is discarded and the level is
        // checked as usual.
        ErrorOf([&] { EditOnce(); });
        document.m_nMapTool = static_cast<MapTool>(Between(0, 4));
        editor.Draw(editor.Viewport());
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomEditsTest, KeepIndicesInRangeAndLinksTwoSidedAndSaveAsTheyAre) {
    for (int round = 0; round < 10; ++round) {
        Start();
        for (int step = 0; step < 150; ++step) {
            EditAndDraw();
            ASSERT_EQ(FirstDefect(level), "") << "round " << round << ", step " << step;
            for (const CSelItem& item : editor.m_pSelection) ASSERT_TRUE(Exists(document, item));
        }
        const Bytes saved = document.m_pProject.WriteGob("test");
        CDataProject loaded = CDataProject::ReadGob(saved);
        // The levels are compared in their written form, and writing the loaded project again must
        // give the same bytes.
        EXPECT_EQ(WriteLev(loaded.m_pLevel, "test"), WriteLev(level, "test"));
        EXPECT_EQ(loaded.m_pObjects.m_pObjects.size(), objects.size());
        EXPECT_EQ(loaded.m_pInf.m_pItems, document.Inf().m_pItems);
        EXPECT_TRUE(loaded.WriteGob("test") == saved);
    }
}

// What this guards against is a read or write out of bounds, which the sanitizers report.
TEST_P(RandomEditsTest, CopeWithBadIndicesOpenLoopsAndEmptySectors) {
    for (int round = 0; round < 20; ++round) {
        Start();
        AddIsland(5, 6);
        AddSector(level, {});
        AddSector(level, Room(8, 8, 0, 0));
        for (int damage = 0; damage < 25; ++damage) {
            // Sectors 0 to 15 are the grid and 16 is the island, each with at least four walls.
            // Sector 17 has no walls to index, so the range stops before it.
            CDataWall& wall = sectors[Between(0, 16)].m_pWalls[Between(0, 3)];
            int* const indices[] = {&wall.m_nLeft, &wall.m_nRight, &wall.m_nAdjoin, &wall.m_nMirror,
                                    &wall.m_mid.m_nTexture};
            *indices[Between(0, 4)] = std::array{INT_MIN, INT_MAX, -1, Between(0, 4), Between(0, 30)}[Between(0, 4)];
        }
        for (int step = 0; step < 50; ++step) EditAndDraw();
        // Soundness cannot be expected of a damaged level, so only the number of sectors is
        // compared after saving and loading.
        EXPECT_EQ(CDataProject::ReadGob(document.m_pProject.WriteGob("test")).m_pLevel.m_pSectors.size(),
                  sectors.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace df::skarn
