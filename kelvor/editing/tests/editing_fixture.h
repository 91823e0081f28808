/*
 * Gives each editing test a fresh row of three rooms, an edit state and a scripted prompter. The
 * helpers turn links, corners and edges into short strings, so that a test can compare a whole
 * sector with one literal.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "kelvor/editing/adjoins.h"
#include "kelvor/workspace/workspace.h"
#include "tests/support/kelvor/levels.h"
#include "tests/support/scripted_prompter.h"

namespace df::kelvor {

// GoogleTest finds this by argument-dependent lookup and shows a key as 1:2 in failures.
inline void PrintTo(const SectorItem& key, std::ostream* out) {
    *out << key.sector << ':' << key.item;
}

// Three adjoined rooms from west to east, in sector mode.
class EditingTest : public testing::Test {
protected:
    EditingTest() { edit.MapMode = Mode::kSectors; }

    // A bad number throws from at() instead of reading past the end.
    TSECTOR& Sector(int number) { return level.SectorList.at(number); }
    TWALL& Wall(int sector, int wall) { return Sector(sector).Walls.at(wall); }

    // Adjoin, Mirror and Walk.
    std::string LinkOf(int sector, int number) {
        const TWALL& wall = Wall(sector, number);
        return Decimal(wall.Adjoin) + ' ' + Decimal(wall.Mirror) + ' ' + Decimal(wall.Walk);
    }

    // "0,0 0,16 ...", to two decimals.
    std::string Corners(int sector) {
        // The detour through two decimals hides rounding noise, and General then drops the zeros,
        // so 16.00 reads 16.
        const auto shown = [](double value) { return General(*ParseReal(Fixed(value, 2))); };
        std::string text;
        for (const TVERTEX& vertex : Sector(sector).Vertices) Append(text, shown(vertex.X), ',', shown(vertex.Z), ' ');
        return std::string(Trim(text));
    }

    // "0>1 1>2 ..."
    std::string Edges(int sector) {
        std::string text;
        for (const TWALL& wall : Sector(sector).Walls)
            Append(text, Decimal(wall.LeftVx), '>', Decimal(wall.RightVx), ' ');
        return std::string(Trim(text));
    }

    // The wall's partner, if that lies on the same edge.
    std::optional<SectorItem> Meeting(SectorItem wall) {
        const std::optional<SectorItem> partner = PartnerOf(level, wall);
        // The wall itself must have valid vertices, since its line is used unchecked.
        const WallLine line = *LineAt(level, wall);
        const WallLine reversed{line.x2, line.z2, line.x1, line.z1};
        return partner && LineAt(level, *partner) == reversed ? partner : std::nullopt;
    }

    // Must stay above the two references, which are bound to its parts in order of declaration.
    Workspace workspace{.level = GridLevel(3, 1)};
    Level& level = workspace.level;
    EditState& edit = workspace.edit;
    ScriptedPrompter prompter;
};

inline constexpr const char* kUnlinked = "-1 -1 -1";

}  // namespace df::kelvor
