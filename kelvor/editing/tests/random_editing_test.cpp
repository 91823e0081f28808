/*
 * Drives the level editing operations with a long pseudo-random run and looks for damage after
 * each step. Select draws a new current item and adds to the multiselections, Operate carries out
 * one operation on the shared level and edit state, and Fault names the first broken rule, an
 * empty text meaning that none was found. At intervals the level is also saved and read back, and
 * both must then save to the same text. The seed is fixed, so a failing step comes back at the
 * same number on the next run.
 */
#include <random>

#include "kelvor/editing/cycles.h"
#include "kelvor/editing/deformations.h"
#include "kelvor/editing/outline.h"
#include "kelvor/editing/polygon.h"
#include "kelvor/editing/stitching.h"
#include "kelvor/editing/tests/editing_fixture.h"
#include "kelvor/editing/whole_items.h"
#include "kelvor/level/lev_file.h"
#include "kelvor/level/o_file.h"

namespace df::kelvor {
namespace {

class RandomEditing : public EditingTest {
protected:
    // Takes the remainder of the raw engine output, which the C++ standard fixes for mt19937,
    // while the results of its distributions may differ between libraries. The bound must be above
    // zero, so a list that is drawn from must not be empty.
    int Below(int bound) { return static_cast<int>(random_() % bound); }
    int AnySector() { return Below(CountOf(level.SectorList)); }
    SectorItem AnyItemOf(int sector) { return {sector, Below(CountOf(Sector(sector).Walls))}; }

    // The multiselections are kept from step to step, so that every operation meets keys that it has to renumber.
    void Select() {
        edit.MapMode = static_cast<Mode>(Below(4));
        // The sector comes first, because the wall and vertex numbers are drawn from its own wall
        // count.
        edit.CurSC = AnySector();
        edit.CurWL = AnyItemOf(edit.CurSC).item;
        edit.CurVX = AnyItemOf(edit.CurSC).item;
        edit.CurOB = Below(CountOf(level.ObjectList));
        if (edit.SCMultis.size() > 3 || Below(5) == 0) edit.SCMultis.Clear();
        if (edit.OBMultis.size() > 3) edit.OBMultis.Clear();
        if (Below(2) == 0) edit.SCMultis.Add(AnySector());
        if (Below(2) == 0) edit.OBMultis.Add(Below(CountOf(level.ObjectList)));
        // These two are not cleared here, so they grow until an operation drops keys from them.
        edit.WLMultis.Add(AnyItemOf(AnySector()));
        edit.VXMultis.Add(AnyItemOf(AnySector()));
    }

    // Adjoining a wall whose twin has a partner takes the twin away, by design; a careful designer frees it first.
    void AdjoinWithCare(SectorItem wall) {
        // The line is copied before anything changes. A twin runs the other way: for a wall from
        // 0,0 to 16,0 it is one from 16,0 to 0,0.
        const WallLine line = *LineAt(level, wall);
        for (const SectorItem twin : AllWalls(level)) {
            if (LineAt(level, twin) == WallLine{line.x2, line.z2, line.x1, line.z1}) UnAdjoin(level, twin, prompter);
        }
        MakeAdjoin(level, wall);
    }

    void Operate() {
        const SectorItem wall{edit.CurSC, edit.CurWL};
        const SectorItem vertex{edit.CurSC, edit.CurVX};
        // Above 40 sectors the inserting entry deletes instead, and another entry deletes above
        // 20, which holds back the growth over thousands of steps.
        const bool crowded = level.SectorList.size() > 40;
        // Gives -32, -16, 0, 16 or 32, and draws only when the chosen operation calls it.
        const auto on_grid = [&] { return 16.0 * (Below(5) - 2); };
        const std::function<void()> operations[] = {
            [&] { AdjoinWithCare(wall); },
            [&] { UnAdjoin(level, wall, prompter); },
            [&] { crowded ? DeleteSectors(workspace, prompter) : InsertSectors(workspace, prompter); },
            [&] { level.SectorList.size() > 20 && DeleteSectors(workspace, prompter); },
            [&] { Below(2) == 0 ? InsertObjects(workspace, prompter) : DeleteObjects(workspace, prompter); },
            [&] { ExtrudeWall(workspace, wall, prompter); },
            [&] { SplitWall(workspace, wall, prompter); },
            [&] { InsertVertex(workspace, vertex, prompter); },
            [&] { DeleteWall(workspace, wall, prompter); },
            [&] { DeleteVertex(workspace, vertex, prompter); },
            [&] {
                CreatePolygon(level, edit, {3 + Below(3), 4, 8, 8}, PolygonForm(Below(3)), edit.CurSC);
            },
            [&] { StitchHorizontalToEnd(level, edit, {.mid = true}); },
            [&] { DistributeSectors(level, edit, {.floors = true, .ambient = true}); },
            [&] { TranslateSelection(level, edit, on_grid(), 0); },
            [&] { RotateSelection(level, edit, on_grid() * 45, true); },
            [&] { ScaleSelection(level, edit, Below(2) == 0 ? 2 : 0.5); },
            [&] {
                // Select may have drawn a wall or vertex mode, but a flip takes sectors or
                // objects, so the mode is drawn again.
                edit.MapMode = Below(4) == 0 ? Mode::kObjects : Mode::kSectors;
                FlipSelection(level, edit, Flip(Below(2)), true);
            },
        };
        operations[Below(CountOf(operations))]();
    }

    // The first thing that is wrong.
    std::string Fault() {
        for (const TSECTOR& sector : level.SectorList) {
            if (WallCycles(sector).empty()) return "an open sector";
        }
        for (const SectorItem key : AllWalls(level)) {
            const TWALL& wall = *WallAt(level, key);
            if (wall.Walk != wall.Adjoin) return "a walk of its own";
            if (wall.Adjoin == kNone ? wall.Mirror != kNone : !PartnerOf(level, key)) return "a one-sided adjoin";
        }
        for (const TOB& object : level.ObjectList) {
            if (object.Sec != kNone && !HasIndex(level.SectorList, object.Sec)) return "an object in a lost sector";
            if (object.Yaw < 0 || object.Yaw >= 360) return "a heading out of range";
        }
        // CurOB must exist too, so the object list cannot be empty. Select relies on this when it
        // draws from that list.
        const bool selection_exists =
            WallAt(level, {edit.CurSC, edit.CurWL}) != nullptr &&
            VertexAt(level, {edit.CurSC, edit.CurVX}) != nullptr && HasIndex(level.ObjectList, edit.CurOB) &&
            std::ranges::all_of(edit.SCMultis, [&](int key) { return HasIndex(level.SectorList, key); }) &&
            std::ranges::all_of(edit.OBMultis, [&](int key) { return HasIndex(level.ObjectList, key); }) &&
            std::ranges::all_of(edit.WLMultis, [&](SectorItem key) { return WallAt(level, key) != nullptr; }) &&
            std::ranges::all_of(edit.VXMultis, [&](SectorItem key) { return VertexAt(level, key) != nullptr; });
        return selection_exists ? "" : "a selected item that does not exist";
    }

    std::mt19937 random_{1995};
};

// Without the banners, which hold the time.
std::string Saved(Level& level) {
    Progress unseen;
    const std::string geometry = FormatLEV(level, unseen);
    const std::string objects = FormatO(level, unseen);
    // If the key were missing, find would give npos and substr would throw std::out_of_range.
    return geometry.substr(geometry.find("LEVELNAME")) + objects.substr(objects.find("LEVELNAME"));
}

TEST_F(RandomEditing, KeepsASoundLevelSoundAndSaveable) {
    level = GridLevel(6, 6);
    for (int step = 1; step <= 5000; ++step) {
        Select();
        Operate();
        ASSERT_EQ(Fault(), "") << "at step " << step;
        if (step % 500 != 0) continue;

        Progress unseen;
        Level reloaded;
        ParseLEV(FormatLEV(level, unseen), reloaded, unseen);
        ParseO(FormatO(level, unseen), {}, reloaded, unseen);
        ASSERT_TRUE(Saved(reloaded) == Saved(level)) << "at step " << step;
    }
}

}  // namespace
}  // namespace df::kelvor
