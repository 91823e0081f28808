#pragma once

#include <string>

#include "kelvor/level/level.h"

// Levels for the main editor's tests and benchmarks.
namespace df::kelvor {

// A closed room from altitude 0 to 16. Its vertices run clockwise from (x, z), so its walls are: 0 west, 1 north,
// 2 east, 3 south.
inline TSECTOR Room(double x, double z, double width = 16, double depth = 16) {
    TSECTOR room{.CeilingAlt = 16, .Ambient = 20, .FloorTx = {"FLOOR.BM"}, .CeilingTx = {"CEILING.BM"}};
    room.Vertices = {
        {.X = x, .Z = z}, {.X = x, .Z = z + depth}, {.X = x + width, .Z = z + depth}, {.X = x + width, .Z = z}};
    for (int i = 0; i < 4; ++i) {
        room.Walls.push_back(
            {.LeftVx = i, .RightVx = (i + 1) % 4, .MidTx = {"MID.BM"}, .TopTx = {"TOP.BM"}, .BotTx = {"BOT.BM"}});
    }
    return room;
}

inline void Link(Level& level, SectorItem a, SectorItem b) {
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
        TWALL& wall = level.SectorList[from.sector].Walls[from.item];
        wall.Adjoin = wall.Walk = to.sector;
        wall.Mirror = to.item;
    }
}

// Adjoined rooms of 16 by 16, row by row from the origin, with the player in the first. 85 by 50 has 17,000 walls.
inline Level GridLevel(int columns, int rows) {
    Level level{.LEV_VERSION = "2.1",
                .LEV_LEVELNAME = "SECBASE",
                .LEV_PALETTE = "SECBASE.PAL",
                .LEV_MUSIC = "NONE.GMD",
                .LEV_PARALLAX1 = 1024,
                .LEV_PARALLAX2 = 1024,
                .O_VERSION = "1.1",
                .O_LEVELNAME = "SECBASE",
                .LevelLoaded = true,
                .ObjectsLoaded = true};
    for (int number = 0; number < columns * rows; ++number) {
        const int column = number % columns;
        const int row = number / columns;
        level.SectorList.push_back(Room(16 * column, 16 * row));
        if (column > 0) Link(level, {number, 0}, {number - 1, 2});
        if (row > 0) Link(level, {number, 3}, {number - columns, 1});
    }
    level.ObjectList.push_back(
        {.Sec = 0, .X = 8, .Z = 8, .ObClass = "SPIRIT", .DataName = "SPIRIT", .Seq = {"LOGIC: PLAYER", "EYE: TRUE"}});
    return level;
}

}  // namespace df::kelvor
