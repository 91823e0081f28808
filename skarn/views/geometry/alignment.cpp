/*
 * Spreads altitudes, light and texture offsets along rows of sectors or walls, changing the level
 * in place. Distribute and AlignVertically interpolate between the ends of a row and write only to
 * what lies between, whereas AlignHorizontally writes to the first wall of a run too. Chosen turns
 * the flags for the wall parts into member pointers, so that one loop body serves bottom, mid and
 * top. Altitudes and offsets are rounded to hundredths.
 */
#include "skarn/views/geometry/alignment.h"

#include <numeric>

namespace df::skarn {
namespace {

using WallPart = CDataTexture CDataWall::*;

std::vector<WallPart> Chosen(WallParts parts) {
    std::vector<WallPart> chosen;
    if (parts.bottom) chosen.push_back(&CDataWall::m_bottom);
    if (parts.mid) chosen.push_back(&CDataWall::m_mid);
    if (parts.top) chosen.push_back(&CDataWall::m_top);
    return chosen;
}

}  // namespace

void Distribute(CDataLevel& level, std::span<const int> sectors, bool altitudes, DistributionTarget target,
                bool light) {
    // The number of gaps, not of sectors. With fewer than three sectors the loop does not run, so
    // an empty span is never read and nothing is divided by 0.
    const int steps = CountOf(sectors) - 1;
    for (int i = 1; i < steps; ++i) {
        const CDataSector& first = level.m_pSectors[sectors.front()];
        const CDataSector& last = level.m_pSectors[sectors.back()];
        CDataSector& sector = level.m_pSectors[sectors[i]];
        const auto spread = [&](double CDataSector::*altitude) {
            const double share = static_cast<double>(i) / steps;
            // With four sectors and floors of 0 and 10 at the ends, the two between get 3.33 and
            // 6.67.
            sector.*altitude = RoundToHundredth(first.*altitude + (last.*altitude - first.*altitude) * share);
        };
        if (altitudes && target != DistributionTarget::kFloors) spread(&CDataSector::m_dCeilingAltitude);
        if (altitudes && target != DistributionTarget::kCeilings) spread(&CDataSector::m_dFloorAltitude);
        if (light) {
            // In 64 bits the difference of two ints cannot overflow. The division drops the
            // fraction: from 10 to 15 in 3 steps gives 11 and 13.
            const std::int64_t difference = std::int64_t{last.m_nAmbient} - first.m_nAmbient;
            sector.m_nAmbient = static_cast<int>(first.m_nAmbient + i * difference / steps);
        }
    }
}

WallGroup AllWallsOf(const CDataLevel& level, int sector) {
    WallGroup group{sector, std::vector<int>(level.m_pSectors[sector].m_pWalls.size())};
    std::iota(group.walls.begin(), group.walls.end(), 0);
    return group;
}

void AlignVertically(CDataLevel& level, std::span<const WallGroup> groups, WallParts parts) {
    const auto floor_of = [&](const WallGroup& group) { return level.m_pSectors[group.sector].m_dFloorAltitude; };
    const int steps = CountOf(groups) - 1;
    for (const WallPart part : Chosen(parts)) {
        for (int i = 1; i < steps; ++i) {
            // Only the floors at the two ends count. Floors of 0 and -12 with four groups give 12
            // / 3 = 4 for each step, so offsets of 4 and 8.
            const double offset = RoundToHundredth((floor_of(groups.front()) - floor_of(groups.back())) / steps * i);
            CDataSector& sector = level.m_pSectors[groups[i].sector];
            for (const int wall : groups[i].walls) (sector.m_pWalls[wall].*part).m_dOffsetY = offset;
        }
    }
}

void AlignHorizontally(CDataLevel& level, std::span<const std::vector<WallRef>> runs, WallParts parts,
                       const TextureWidths& width_of) {
    for (const WallPart part : Chosen(parts)) {
        const auto texture = [&](WallRef wall) -> CDataTexture& {
            return level.m_pSectors[wall.sector].m_pWalls[wall.wall].*part;
        };
        for (const std::vector<WallRef>& run : runs) {
            if (run.empty()) continue;
            const std::string name = level.GetTextureName(texture(run.front()).m_nTexture);
            if (name.empty()) break;
            const int width = width_of(name);
            // A width of 0 would make fmod return NaN. The width of the first wall's texture
            // serves for the whole run.
            if (width <= 0) continue;
            double length_before = 0;
            for (const WallRef wall : run) {
                texture(wall).m_dOffsetX = RoundToHundredth(std::fmod(length_before, width));
                length_before = EndsOf(level, wall).value_or(Segment{}).Length();
            }
        }
    }
}

}  // namespace df::skarn
