#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/base/text.h"
#include "skarn/document/records.h"

namespace df::skarn {

struct HighestAdjoin {
    int sector = -1;
    int first = 0;  // the bounds of the wall loop that was looked at
    int end = 0;
};

// The LEV file: the header, the texture table and the sectors.
struct CDataLevel {
    std::string m_strVersion = "2.1";
    std::string m_strLevelName = "SECBASE";
    std::string m_strPalette = "SECBASE.PAL";
    std::string m_strMusic = "AVENGE.GMD";
    double m_dParallaxH = 1024;
    double m_dParallaxV = 1024;
    std::string m_strAuthor;
    NameTable m_pTextures;
    std::vector<CDataSector> m_pSectors;

    // Empty when the index names no entry.
    std::string GetTextureName(int index) const;
    // Names match in any case. The empty name is -1.
    int FindOrAddTexture(std::string_view name);

    // The left and the right vertex; nothing when the wall or one of them does not exist.
    std::optional<std::pair<CDataVertex, CDataVertex>> GetWallEnds(int sector, int wall) const;
    // These two round to hundredths, and give the origin for a wall without ends.
    CDataVertex GetWallMidpoint(int sector, int wall) const;
    // The ends, from left to right, of an opening of that width in the middle of the wall.
    std::pair<CDataVertex, CDataVertex> GetCenteredSplitPoints(int sector, int wall, double width) const;

    // Of the sectors behind the first wall loop, the one with the greatest floor altitude; -1 unless every wall of
    // the loop is adjoined.
    HighestAdjoin GetHighestAdjoinedSector(int sector) const;
    // Whether a wall with these references shows its MID texture.
    bool IsWallSolid(int adjoin, int mirror) const;

    // The lowest and the highest layer in use; 0 and 0 without sectors.
    std::pair<int, int> LayerRange() const;
    // Each name once, in sector order.
    Lines SectorNames() const;

    bool operator==(const CDataLevel&) const = default;
};

CDataLevel ReadLev(std::string_view text);
std::string WriteLev(const CDataLevel& level, std::string_view generated_by);

}  // namespace df::skarn
