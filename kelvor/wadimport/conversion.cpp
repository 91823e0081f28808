/*
 * Holds the shared tools of a conversion: its log, the naming of sectors and the squares that
 * carry INF items. Notes and alerts gather in one text, while the set of shown alerts lasts for
 * one step.
 */
#include "kelvor/wadimport/conversion.h"

#include "kelvor/editing/polygon.h"
#include "kelvor/level/measures.h"

namespace df::kelvor {

void ConversionLog::BeginStep(std::string_view title) {
    AppendLine(text_, "*** ", title);
    shown_.clear();
}

void ConversionLog::Alert(const std::string& text) {
    Note(text);
    if (shown_.insert(text).second) prompter_.Inform(kConversionCaption, text);
}

std::string LogName(int sector) {
    return "sc# " + ZeroFilled(sector, 3);
}

std::string LogName(SectorItem wall) {
    return LogName(wall.sector) + " wl# " + ZeroFilled(wall.item, 2);
}

const std::string& SectorNamer::Name(TSECTOR& sector) {
    if (sector.Name.empty()) {
        sector.Name = FutureName(sector);
        ++count_;
    }
    return sector.Name;
}

// Leaves the count alone; Name raises it only after giving a name, so sectors already named use up
// no number.
std::string SectorNamer::FutureName(const TSECTOR& sector) const {
    return sector.Name.empty() ? prefix_ + ZeroFilled(count_, 3) : sector.Name;
}

void AddControlSectors(Level& level, const Lines& names) {
    constexpr int kRadius = 4;
    constexpr int kSpacing = 15;
    // Measured once, before the first square is added, so the whole row keeps one height. Centres
    // 15 apart with a radius of 4 leave the squares clear of each other.
    const LevelBounds bounds = GetLevelBounds(level);
    Polygon square{
        .sides = 4, .radius = kRadius, .center_x = bounds.min_x + kRadius, .center_z = bounds.min_z - kSpacing};
    for (const std::string& name : names) {
        EditState unused;
        CreatePolygonSector(level, unused, square, 0);
        TSECTOR& sector = level.SectorList.back();
        sector.Name = name;
        sector.FloorTx.Number = sector.CeilingTx.Number = 0;
        square.center_x += kSpacing;
    }
}

}  // namespace df::kelvor
