#pragma once

#include <string>
#include <string_view>
#include <vector>

// The geometry of a level, with the values as the LEV file holds them: a lower altitude is higher up.
// Indices keep whatever value the file gave them, so follow them with ItemAt.
namespace df::skarn {

// A wall part, a floor or a ceiling.
struct CDataTexture {
    int m_nTexture = -1;  // in the level's texture table; -1 for none
    double m_dOffsetX = 0;
    double m_dOffsetY = 0;  // along Z on floors and ceilings
    int m_nFlags = 0;

    bool operator==(const CDataTexture&) const = default;
};

struct CDataVertex {
    double m_dX = 0;
    double m_dZ = 0;

    bool operator==(const CDataVertex&) const = default;
};

struct CDataWall {
    int m_nNumber = 0;  // the position under which the level's logic knows the wall
    int m_nLeft = 0;    // vertices of the same sector
    int m_nRight = 0;
    CDataTexture m_mid;
    CDataTexture m_top;
    CDataTexture m_bottom;
    CDataTexture m_sign;
    int m_nAdjoin = -1;  // the sector on the other side
    int m_nMirror = -1;  // the matching wall there
    int m_nWalk = -1;    // the sector that is entered through the wall
    int m_nFlags1 = 0;
    int m_nFlags2 = 0;
    int m_nFlags3 = 0;
    int m_nLight = 0;

    bool operator==(const CDataWall&) const = default;
};

// The walls form closed loops, listed one after another.
struct CDataSector {
    int m_nNumber = 0;
    std::string m_strName;
    int m_nAmbient = 0;
    CDataTexture m_floor;
    double m_dFloorAltitude = 0;
    CDataTexture m_ceiling;
    double m_dCeilingAltitude = 0;
    double m_dSecondAltitude = 0;
    int m_nFlags1 = 0;
    int m_nFlags2 = 0;
    int m_nFlags3 = 0;
    int m_nLayer = 0;
    std::vector<CDataVertex> m_pVertices;
    std::vector<CDataWall> m_pWalls;

    // 0, followed by one past the last wall of each closed loop.
    std::vector<int> GetWallLoops() const;
    // The number of walls in the closed loop that holds the wall; 0 when none does.
    int GetLoopLength(int wall) const;

    bool operator==(const CDataSector&) const = default;
};

// A line of a table of file names.
struct CDataNameEntry {
    int m_nIndex = -1;
    std::string m_strName;

    bool operator==(const CDataNameEntry&) const = default;
};

using NameTable = std::vector<CDataNameEntry>;

// Appends the name and returns its index.
int AddName(NameTable& table, std::string_view name);

// Halves go away from zero.
double RoundToHundredth(double value);

double Distance2D(double x1, double z1, double x2, double z2);

}  // namespace df::skarn
