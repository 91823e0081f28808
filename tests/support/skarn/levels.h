#pragma once

#include "skarn/document/project.h"

// Levels for the second editor's tests and benchmarks.
namespace df::skarn {

// A closed room, 16 high, with the textures of GridProject. Its vertices run clockwise from (x, z), so its walls are:
// 0 west, 1 north, 2 east, 3 south.
inline CDataSector Room(double x, double z, double width = 16, double depth = 16) {
    CDataSector room{.m_nAmbient = 20, .m_floor = {0}, .m_ceiling = {1}, .m_dCeilingAltitude = -16};
    room.m_pVertices = {{x, z}, {x, z + depth}, {x + width, z + depth}, {x + width, z}};
    for (int i = 0; i < 4; ++i) {
        room.m_pWalls.push_back(
            {.m_nNumber = i, .m_nLeft = i, .m_nRight = (i + 1) % 4, .m_mid = {2}, .m_top = {3}, .m_bottom = {4}});
    }
    return room;
}

// Appends the sector under the next number, and returns that.
inline int AddSector(CDataLevel& level, CDataSector sector) {
    sector.m_nNumber = static_cast<int>(level.m_pSectors.size());
    return level.m_pSectors.emplace_back(std::move(sector)).m_nNumber;
}

inline void LinkWalls(CDataLevel& level, int sector_a, int wall_a, int sector_b, int wall_b) {
    const auto point = [](CDataWall& wall, int sector, int mirror) {
        wall.m_nAdjoin = wall.m_nWalk = sector;
        wall.m_nMirror = mirror;
    };
    point(level.m_pSectors[sector_a].m_pWalls[wall_a], sector_b, wall_b);
    point(level.m_pSectors[sector_b].m_pWalls[wall_b], sector_a, wall_a);
}

// The level SECBASE: adjoined rooms of 16 by 16, row by row from the origin, with the player in the first.
// 85 by 50 has 17,000 walls.
inline CDataProject GridProject(int columns, int rows) {
    CDataProject project{.m_levelNames = {"SECBASE"}};
    CDataLevel& level = project.m_pLevel;
    for (const char* name : {"FLOOR.BM", "CEILING.BM", "MID.BM", "TOP.BM", "BOT.BM"}) level.FindOrAddTexture(name);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int number = AddSector(level, Room(16 * column, 16 * row));
            if (column > 0) LinkWalls(level, number, 0, number - 1, 2);
            if (row > 0) LinkWalls(level, number, 3, number - columns, 1);
        }
    }
    project.m_pObjects.m_strLevelName = "SECBASE";
    CDataObjectItem player{.m_strClass = "SPIRIT", .m_strData = "spirit", .m_dX = 8, .m_dZ = 8};
    player.m_pSeq = {{"LOGIC", "PLAYER"}, {"EYE", "TRUE"}};
    player.UpdateMapColor();
    project.m_pObjects.m_pObjects.push_back(player);
    return project;
}

}  // namespace df::skarn
