/*
 * Turns the stop words of the reference file into numbers. An altitude word is looked up in one
 * keyword table, which names the plane to read and the search to make among the adjoined sectors;
 * any other word is read as a number. Light words are few enough to be compared directly. The two
 * word checks come first in use, since the two resolvers take a word they do not know without
 * complaint.
 */
#include "kelvor/wadimport/stops.h"

#include <algorithm>
#include <optional>

namespace df::kelvor {
namespace {

enum Search { kOwn, kLowestAbove, kLowestBelow, kHighestAbove, kHighestBelow };

struct AltitudeKeyword {
    std::string_view word;
    Real48 TSECTOR::*plane;
    Search search;
    // Added to an altitude that was found, not to the fallback in StopAltitude.
    int adjustment = 0;
};

constexpr auto kFloor = &TSECTOR::FloorAlt;
constexpr auto kCeiling = &TSECTOR::CeilingAlt;

constexpr AltitudeKeyword kAltitudeKeywords[] = {
    {"FLO", kFloor, kOwn},           {"FL1", kFloor, kOwn, 1},          {"SLX", kFloor, kOwn, 4},
    {"CEI", kCeiling, kOwn},         {"LHC", kCeiling, kLowestAbove},   {"LH1", kCeiling, kLowestAbove, -1},
    {"LLC", kCeiling, kLowestBelow}, {"HHC", kCeiling, kHighestAbove},  {"HLC", kCeiling, kHighestBelow},
    {"LHF", kFloor, kLowestAbove},   {"LLF", kFloor, kLowestBelow},     {"HHF", kFloor, kHighestAbove},
    {"HLF", kFloor, kHighestBelow},  {"HL1", kFloor, kHighestBelow, 1},
};

const AltitudeKeyword* FindKeyword(std::string_view word) {
    const auto found = std::ranges::find(kAltitudeKeywords, word, &AltitudeKeyword::word);
    return found == std::end(kAltitudeKeywords) ? nullptr : found;
}

template <typename Value>
std::vector<Value> NeighbourValues(const Level& level, const TSECTOR& sector, Value TSECTOR::*field) {
    std::vector<Value> values;
    for (const TWALL& wall : sector.Walls) {
        if (const TSECTOR* neighbour = ItemAt(level.SectorList, wall.Adjoin)) values.push_back(neighbour->*field);
    }
    return values;
}

// With an own altitude of 100 and neighbours at 97, 98, 100, 102 and 103, the four searches give
// 102, 97, 103 and 98 in the order of the enum.
std::optional<double> FindAltitude(const Level& level, const TSECTOR& sector, const AltitudeKeyword& keyword) {
    const double own = sector.*keyword.plane;
    if (keyword.search == kOwn) return own;
    const bool above = keyword.search == kLowestAbove || keyword.search == kHighestAbove;
    const bool lowest = keyword.search == kLowestAbove || keyword.search == kLowestBelow;
    std::optional<double> best;
    for (const double altitude : NeighbourValues(level, sector, keyword.plane)) {
        // A neighbour at the same altitude is neither above nor below, so a sector among equals
        // finds nothing.
        if (above ? altitude <= own : altitude >= own) continue;
        if (!best || (lowest ? altitude < *best : altitude > *best)) best = altitude;
    }
    return best;
}

}  // namespace

bool IsAltitudeWord(std::string_view word) {
    return ParseReal(word) || FindKeyword(word) != nullptr;
}

bool IsLightWord(std::string_view word) {
    return ParseInt(word) || word == "LIG" || word == "BRI" || word == "DIM";
}

// The sector must be a valid index. A word that is no keyword goes to LeadingReal unchecked.
double StopAltitude(Conversion& conversion, int sector, std::string_view word) {
    const AltitudeKeyword* keyword = FindKeyword(word);
    if (keyword == nullptr) return LeadingReal(word);
    const TSECTOR& own = conversion.level.SectorList[sector];
    if (const auto found = FindAltitude(conversion.level, own, *keyword)) return *found + keyword->adjustment;
    conversion.log.Note("WARNING! ", LogName(sector), " has no neighbour for the stop ", word,
                        ", its own altitude is used");
    return own.*keyword->plane;
}

int StopLight(const Level& level, int sector, std::string_view word) {
    if (const auto number = ParseInt(word)) return *number;
    const TSECTOR& own = level.SectorList[sector];
    if (word == "LIG") return own.Ambient;
    const std::vector<int> lights = NeighbourValues(level, own, &TSECTOR::Ambient);
    if (word == "BRI") return lights.empty() ? own.Ambient : std::ranges::max(lights);
    // Any word left over is treated as DIM, so check it with IsLightWord beforehand.
    return lights.empty() ? 0 : std::ranges::min(lights);
}

}  // namespace df::kelvor
