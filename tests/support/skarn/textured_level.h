#pragma once

#include "skarn/document/document.h"
#include "tests/support/skarn/levels.h"
#include "tests/support/skarn/resources.h"

namespace df::skarn {

// Rooms of 16 units each way with white floors, cyan steps, and walls that show Quarters once.
inline void FillTextured(Document& document, int columns, int rows) {
    CDataProject& project = document.m_pProject = GridProject(columns, rows);
    project.WriteEntryBytes("SECBASE.PAL", WritePal(TestPalette()));
    project.WriteEntryBytes("FLOOR.BM", BmOf({64, 64, kWhite}));
    project.WriteEntryBytes("MID.BM", BmOf(Quarters(128, 128)));
    project.WriteEntryBytes("BOT.BM", BmOf({64, 64, kCyan}));
}

// A platform of 4 by 4 in the middle of the first room.
inline int AddIsland(CDataLevel& level, double floor_altitude) {
    const int island = AddSector(level, Room(6, 6, 4, 4));
    CDataSector& room = level.m_pSectors[0];
    level.m_pSectors[island].m_dFloorAltitude = floor_altitude;
    for (const CDataVertex& corner : level.m_pSectors[island].m_pVertices) room.m_pVertices.push_back(corner);
    for (int wall = 3; wall >= 0; --wall) {
        room.m_pWalls.push_back({.m_nLeft = 4 + (wall + 1) % 4, .m_nRight = 4 + wall, .m_mid = {2}, .m_bottom = {4}});
        LinkWalls(level, 0, 7 - wall, island, wall);
    }
    return island;
}

// In the middle of the first room.
inline CDataObjectItem& AddObject(Document& document, const std::string& name, Bytes file) {
    document.m_pProject.WriteEntryBytes(name, std::move(file));
    return document.Objects().m_pObjects.emplace_back(
        CDataObjectItem{.m_strData = name, .m_dX = 8, .m_dZ = 8, .m_nSector = 0});
}

}  // namespace df::skarn
