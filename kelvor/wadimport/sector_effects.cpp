/*
 * Writes INF elevators for the DOOM sector types and for flats that move. CreateTrueSectorLights
 * gives unnamed sectors a light elevator of their own and marks them by a negative type;
 * ApproximateOtherLights then ties the remaining ones to shared control sectors and restores the
 * types, so it has to come second. Door timers stand apart from this. CreateFloorAnimations adds
 * the control sectors for floors and ceilings alike, so CreateCeilingAnimations has to follow it
 * with no sector added in between.
 */
#include "kelvor/wadimport/sector_effects.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "kelvor/wadimport/doom_values.h"
#include "kelvor/wadimport/stops.h"

namespace df::kelvor {
namespace {

// An elevator in a control sector, which the sectors of an effect follow as slaves.
struct SharedElevator {
    // Also the name of the control sector, so the item and the sector added for it always agree.
    std::string_view name;
    std::string_view comment;
    std::string_view speed;
    std::string_view stops;  // pairs of value and time
    std::string_view slave_prefix;
};

// Used for a sector that gets an elevator to itself, so its own light level can be one of the two
// stops.
struct OwnLight {
    std::string_view prefix;
    std::string_view log_name;
    std::string_view speed;
    std::string_view times;  // at the sector's own light and at the dim one in turn
};

struct LightEffect {
    // Type numbers separated by spaces. A type may stand in one row only, or its sectors would
    // become slaves of two elevators.
    std::string_view types;
    OwnLight own;
    SharedElevator shared;
};

constexpr LightEffect kLightEffects[] = {
    {"1",
     {"li_random_", "li_random", "0", "1.1 0.3  1.1 0.2  0.1 0.7  1.1 0.3  0.1 0.1  0.7 0.1  0.1 0.3  1.2 0.3"},
     {"light_random", "Handles the blink random special sector type", "0",
      "20 0.3  31 1.1  20 0.2  31 0.1  20 0.7  31 1.1  20 0.3  31 0.1  "
      "20 0.1  31 0.7  20 0.1  31 0.1  20 0.3  31 1.2  20 0.3  31 1.2",
      "slave_random_"}},
    {"2 4 12",
     {"li_blk0.5_", "li_blk0.5_", "0", "0.1 0.4"},
     {"light_blk0.5", "Handles the blink 0.5 special sector type", "0", "20 0.4  31 0.1", "slave_blk0.5_"}},
    {"3 13",
     {"li_blk1.0_", "li_blk1.0_", "0", "0.1 0.9"},
     {"light_blk1.0", "Handles the blink 1.0 special sector type", "0", "20 0.9  31 0.1", "slave_blk1.0_"}},
    {"17",
     {"li_flicker_", "li_flicker_", "0", "0.95 0.05  0.03 0.02  0.01 0.05"},
     {"light_flickr", "Handles the flicker sector type", "0", "20 0.1  31 0.1  20 0.1  31 0.1  20 0.1  31 0.1",
      "slave_flickr_"}},
    {"8",
     {"li_oscill_", "li_oscill_", "80", "0.05 0.05"},
     {"light_oscill", "Handles the oscillate sector type", "90", "20 0  31 0", "slave_oscill_"}},
};

// The stop words are turned into altitudes for each sector. Type 10 waits 30 at its "CEI" altitude
// and then goes to "FLO" for good.
struct DoorTimer {
    int type;
    std::string_view title;
    std::string_view prefix;
    std::string_view first_stop;
    std::string_view seconds;
    std::string_view last_stop;
};

constexpr DoorTimer kDoorTimers[] = {
    {10, "Close 30 sec", "close_30sec_", "CEI", "30", "FLO"},
    {14, "Open 300 sec", "open_300sec_", "FLO", "300", "LHC"},
};

constexpr std::string_view kRocking = "0 0.7  2 0.7  1.7 0.5  2 0.7";
constexpr SharedElevator kFloorAnimation = {"anim_floor", "Handles the floor animated flats (not perfect...)", "0",
                                            kRocking, "slave_floor_"};
constexpr SharedElevator kCeilingAnimation = {"anim_ceili", "Handles the ceiling animated flats (not perfect...)", "0",
                                              kRocking, "slave_ceili_"};
// Has to match the number of names that CreateFloorAnimations adds, because CountAnimatable
// subtracts it.
constexpr int kAnimationSectors = 2;

// Compared exactly, so these are spelled as TextureFileName leaves them: upper case, with the
// extension.
constexpr std::string_view kLiquids[] = {"NUKAGE1.BM", "FWATER1.BM", "LAVA1.BM",  "BLOOD1.BM",
                                         "SLIME01.BM", "SLIME05.BM", "SLIME09.BM"};
// Scrolls like the liquids but is not one of them, so its floor gets no second altitude.
constexpr std::string_view kGlowingRock = "RROCK05.BM";
constexpr double kLiquidDepth = 2;

bool IsLiquid(const TTEXTURE& flat) {
    return std::ranges::count(kLiquids, flat.Name) > 0;
}

bool IsAnimated(const TTEXTURE& flat) {
    return IsLiquid(flat) || flat.Name == kGlowingRock;
}

bool HasEffect(TSECTOR& sector, const LightEffect& effect) {
    // The test for a positive type shuts out sectors without a type and those already marked: -8
    // does not match "8". The comparison is by whole words, so type 1 does not match "12" or "13".
    return DoomType(sector) > 0 && std::ranges::count(SplitWords(effect.types), Decimal(DoomType(sector))) > 0;
}

// Leaves the item open: the caller adds the stops and then has to call ItemEnd.
void BeginOwnElevator(INFText& inf, std::string_view name, std::string_view elevator_class, std::string_view speed) {
    inf.BlankLine();
    inf.SectorItem(name);
    inf.Class(elevator_class);
    inf.Speed(speed);
}

void LogMade(ConversionLog& log, int count, std::string_view name, std::string_view kind) {
    if (count > 0) log.Note("Made ", Decimal(count), ' ', name, ' ', kind, "(s)");
}

void WriteOwnLight(Conversion& conversion, int sector, const std::string& name, const OwnLight& light) {
    const int levels[] = {StopLight(conversion.level, sector, "LIG"), StopLight(conversion.level, sector, "DIM")};
    BeginOwnElevator(conversion.inf, name, "elevator change_light", light.speed);
    // Even stops take the sector's own light and odd ones the dim light. With levels 24 and 16,
    // the times "0.1 0.4" give "24 0.1" and "16 0.4".
    for (int stop = 0; const std::string_view time : SplitWords(light.times)) {
        conversion.inf.Stop(Decimal(levels[stop++ % 2]).append(" ").append(time));
    }
    conversion.inf.ItemEnd();
}

// Its slaves are the sectors that `follows` picks by their number and themselves.
template <typename Filter>
void WriteSharedElevator(Conversion& conversion, std::string_view step, std::string_view elevator_class,
                         const SharedElevator& elevator, Filter follows) {
    INFText& inf = conversion.inf;
    inf.BlankLine();
    inf.Comment(elevator.comment);
    inf.SectorItem(elevator.name);
    inf.Class(elevator_class);
    inf.Speed(elevator.speed);
    // Only the scrolling classes need a direction; the light elevators share this code and get
    // none.
    if (Contains(elevator_class, "scroll")) inf.FreeLine("angle: 90");
    const std::vector<std::string_view> words = SplitWords(elevator.stops);
    // Words are taken in pairs without a check, so a stops text must hold an even number of them:
    // "20 0.4  31 0.1" gives two stops.
    for (std::size_t i = 0; i < words.size(); i += 2) inf.Stop(std::string(words[i]).append(" ").append(words[i + 1]));

    SectorNamer names(elevator.slave_prefix);
    int slaves = 0;
    // The item stays open during this pass, so the filter must not write to the INF. The item is
    // completed even if no sector follows.
    ForEachSector(conversion, step, [&](int number, TSECTOR& sector) {
        if (!follows(number, sector)) return;
        inf.Slave(names.Name(sector));
        ++slaves;
    });
    LogMade(conversion.log, slaves, elevator.name, "slave");
    inf.ItemEnd();
}

// The two control sectors copy the flats of sector 0, and must not follow themselves.
int CountAnimatable(const Level& level) {
    // Relies on the control sectors being the last two in the list: of 50 sectors, numbers 0 to 47
    // may be animated.
    return CountOf(level.SectorList) - kAnimationSectors;
}

}  // namespace

void CreateTrueSectorLights(Conversion& conversion) {
    for (const LightEffect& effect : kLightEffects) {
        SectorNamer names(effect.own.prefix);
        ForEachSector(conversion, "Converting True Sector Lights...", [&](int number, TSECTOR& sector) {
            // A sector that already has a name keeps its positive type and is left for
            // ApproximateOtherLights.
            if (!sector.Name.empty() || !HasEffect(sector, effect)) return;
            WriteOwnLight(conversion, number, names.Name(sector), effect.own);
            // The sign marks the sector as done and keeps the type itself, so the shared elevators
            // pass it by and the value can be restored.
            DoomType(sector) *= -1;
        });
        LogMade(conversion.log, names.Count(), effect.own.log_name, "elevator");
    }
}

void ApproximateOtherLights(Conversion& conversion) {
    Lines names;
    for (const LightEffect& effect : kLightEffects) names.emplace_back(effect.shared.name);
    // One control sector is added for each row before any item is written, so the list does not
    // grow during the passes below.
    AddControlSectors(conversion.level, names);
    for (const LightEffect& effect : kLightEffects) {
        WriteSharedElevator(conversion, "Approximating Other Sector Lights...", "elevator change_light", effect.shared,
                            [&](int, TSECTOR& sector) { return HasEffect(sector, effect); });
    }
    // Removes the marks of CreateTrueSectorLights, so later steps see the DOOM types again.
    for (TSECTOR& sector : conversion.level.SectorList) DoomType(sector) = std::abs(DoomType(sector));
}

void CreateDoorTimers(Conversion& conversion) {
    for (const DoorTimer& timer : kDoorTimers) {
        SectorNamer names(timer.prefix);
        ForEachSector(conversion, "Converting Close 30s and Open 300s...", [&](int number, TSECTOR& sector) {
            if (DoomType(sector) != timer.type) return;
            // There is no shared elevator to fall back on, so a sector that already has a name
            // gets no timer, only a line in the log.
            if (!sector.Name.empty())
                return conversion.log.Note(timer.title, " : elevator already exists at ", LogName(number));
            const auto stop = [&](std::string_view word, std::string_view wait) {
                conversion.inf.Stop(AltitudeText(StopAltitude(conversion, number, word)).append(" ").append(wait));
            };
            BeginOwnElevator(conversion.inf, names.Name(sector), "elevator move_ceiling", "30");
            stop(timer.first_stop, timer.seconds);
            // The last stop ends the elevator, so the ceiling makes this move only once.
            stop(timer.last_stop, "terminate");
            conversion.inf.ItemEnd();
        });
        LogMade(conversion.log, names.Count(), timer.prefix, "elevator");
    }
}

void CreateFloorAnimations(Conversion& conversion) {
    Level& level = conversion.level;
    AddControlSectors(level, {std::string(kFloorAnimation.name), std::string(kCeilingAnimation.name)});
    // The control sectors have just been added and may carry a liquid flat copied from sector 0,
    // so they are left out here as well.
    for (TSECTOR& sector : std::span(level.SectorList).first(CountAnimatable(level))) {
        if (IsLiquid(sector.FloorTx)) sector.SecondAlt = -kLiquidDepth;
    }
    WriteSharedElevator(conversion, "Creating Sector Floor Animations...", "elevator scroll_floor", kFloorAnimation,
                        [&](int number, const TSECTOR& sector) {
                            return number < CountAnimatable(level) && IsAnimated(sector.FloorTx);
                        });
}

void CreateCeilingAnimations(Conversion& conversion) {
    const Level& level = conversion.level;
    WriteSharedElevator(conversion, "Creating Sector Ceiling Animations...", "elevator scroll_ceiling",
                        kCeilingAnimation, [&](int number, const TSECTOR& sector) {
                            // The count is right only once CreateFloorAnimations has run; before
                            // that it would leave out the last two sectors of the map itself.
                            return number < CountAnimatable(level) && IsAnimated(sector.CeilingTx);
                        });
}

}  // namespace df::kelvor
