/*
 * Walks over the walls that carry a DOOM action, looks each action up in the reference and writes
 * INF items for it. ConvertAction finds the target, writes its elevator unless ElevatorNames
 * already holds it, then the trigger on the wall. ConvertSpecialAction handles the actions that
 * FindTarget gives no target for. Both passes share the set of elevator names, so whichever
 * reaches a sector first decides its elevator.
 */
#include "kelvor/wadimport/linedef_actions.h"

#include <cstdlib>

#include "kelvor/wadimport/doom_values.h"
#include "kelvor/wadimport/stops.h"

namespace df::kelvor {
namespace {

using TargetKind = TDOOM_ACTION::Target;

// The top, middle and bottom texture.
constexpr std::int32_t kScrollAllTextures = 64 | 128 | 256;

// Stops are written with two decimals.
constexpr double kSmallestStep = 0.01;

}  // namespace

// The tag table holds sector numbers as they are now, so sectors must not be removed or reordered
// during the converter's life. It is not changed later, which keeps the spans of slaves in Target
// valid.
ActionConverter::ActionConverter(Conversion& conversion, const DoomReference& reference)
    : conversion_(conversion), reference_(reference), sectors_(conversion.level.SectorList) {
    for (int sector = 0; sector < CountOf(sectors_); ++sector) {
        // Tag 0 means untagged and is left out, so a tagged action on a wall with tag 0 finds no
        // target and is logged as an error.
        if (const int tag = DoomTag(sectors_[sector]); tag != 0) sectors_of_tag_[tag].push_back(sector);
    }
}

void ActionConverter::ConvertLinedefActions() {
    ForEachAction("Converting Linedef Actions...", &ActionConverter::ConvertAction);
}

void ActionConverter::ConvertSpecialActions() {
    ForEachAction("Converting Linedef Special Actions...", &ActionConverter::ConvertSpecialAction);
}

void ActionConverter::ForEachAction(std::string_view step, WallStep convert) {
    ForEachSector(conversion_, step, [&](int number, const TSECTOR& sector) {
        for (int wall = 0; wall < CountOf(sector.Walls); ++wall) {
            const int code = DoomAction(sector.Walls[wall]);
            // Back walls and walls of thin sectors give 0 too, so a linedef's action is converted
            // once, from its front.
            if (code == 0) continue;
            if (const auto action = reference_.GetLinedefAction(code, conversion_.log))
                (this->*convert)({number, wall}, *action);
        }
    });
}

void ActionConverter::ConvertAction(SectorItem wall, const TDOOM_ACTION& action) {
    const std::optional<Target> target = FindTarget(wall, action);
    if (!target) return;
    if (!action.elevator_class.empty()) {
        if (!ElevatorNames.contains(target->name)) {
            // An action without usable stops ends here, so no trigger is written for an elevator
            // that does not exist.
            if (!WriteElevator(wall, action, *target)) return AlertFaultyAction(action.number, conversion_.log);
        } else if (action.target == TargetKind::kTagged) {
            // A door that is opened from either side is the rule, and not worth a line.
            conversion_.log.Note("Elevator was already created at ", LogName(wall));
        }
    }
    // Also reached when the elevator was there before: several walls can start the same one, each
    // with its own trigger.
    if (action.has_trigger) WriteTrigger(wall, action, *target);
    // The end of the mission has no sector to flag. Flags are added to those already set.
    if (target->sector != kNone) sectors_[target->sector].Flag1 |= action.sector_flags;
}

void ActionConverter::ConvertSpecialAction(SectorItem wall, const TDOOM_ACTION& action) {
    // ConvertAction skips exactly this kind, because FindTarget returns nothing for it, so the two
    // passes do not overlap.
    if (action.target != TargetKind::kSpecial) return;
    switch (action.number) {
        case 48: return WriteScrollingWall(wall);
        case 39:
        case 97:
        case 125:
        case 126: return conversion_.log.Note("WARNING! Wall ", LogName(wall), " is a teleporter");
        case 7:
        case 8:
        case 100:
        case 127: return conversion_.log.Note("WARNING! Wall ", LogName(wall), " starts rising stairs");
        default: return;
    }
}

std::optional<ActionConverter::Target> ActionConverter::FindTarget(SectorItem key, const TDOOM_ACTION& action) {
    const TWALL& wall = *WallAt(conversion_.level, key);
    switch (action.target) {
        case TargetKind::kTagged:
            if (const auto found = sectors_of_tag_.find(DoomTag(wall)); found != sectors_of_tag_.end()) {
                // The first sector with the tag carries the elevator and the rest follow it. With
                // sectors 4, 7 and 9, the target is 4 and the slaves are 7 and 9.
                const std::span<const int> tagged = found->second;
                return Target{sectors_[tagged.front()].Name, tagged.front(), tagged.subspan(1)};
            }
            conversion_.log.Note("ERROR!!!! Invalid TAG ", LogName(key));
            break;
        case TargetKind::kAdjoined:
            if (wall.Adjoin != kNone) return Target{adjoined_names_.Name(sectors_[wall.Adjoin]), wall.Adjoin};
            conversion_.log.Note("ERROR!!!! \"A\" action on unadjoined wall ", LogName(key));
            break;
        case TargetKind::kComplete: return Target{kCompleteSector};
        case TargetKind::kSpecial: break;
    }
    return std::nullopt;
}

// A switch stays pressed until the elevator sends it "done".
bool ActionConverter::IsSwitch(SectorItem wall, const TDOOM_ACTION& action) const {
    // MakeWall fills the sign only for textures that start with "SW", so this is how a wall is
    // known to show a switch.
    return action.has_trigger && action.repeatable && !WallAt(conversion_.level, wall)->SignTx.Name.empty();
}

ActionConverter::Stops ActionConverter::TwoStops(int sector, const TDOOM_ACTION& action) {
    const auto stop = [&](std::string_view word, bool timed) {
        const std::string value = action.StopsAreLights() ? Decimal(StopLight(conversion_.level, sector, word))
                                                          : AltitudeText(StopAltitude(conversion_, sector, word));
        return value + " " + (timed ? Decimal(std::llabs(*action.delay)) : "hold");
    };
    // The sign of the delay decides where the elevator waits. Without a delay both stops hold; 4
    // gives "hold" and then "4"; -30 gives "30" at both. The delay is read only when it is
    // present. Only the return to the first stop releases a switch.
    return {{stop(action.first_stop, action.delay.value_or(0) < 0), 0},
            {stop(action.second_stop, action.delay.has_value())}};
}

ActionConverter::Stops ActionConverter::SteppedStops(int sector, const TDOOM_ACTION& action) {
    // For a stepped action the second stop word yields the height of one step, not an altitude to
    // go to.
    const double step = StopAltitude(conversion_, sector, action.second_stop);
    // A step of zero or less would keep the loop below from reaching the ceiling, and a tiny one
    // would repeat the same written altitude.
    if (step < kSmallestStep) return {};
    Stops stops = {{AltitudeText(StopAltitude(conversion_, sector, action.first_stop)) + " hold"}};
    Real48 altitude = sectors_[sector].FloorAlt + step;
    // At least one step is written, even if it ends above the ceiling. A floor at 0, a step of 8
    // and a ceiling at 24 give steps at 8, 16 and 24.
    do {
        stops.push_back({AltitudeText(altitude) + " hold", CountOf(stops) - 1});
        altitude += step;
    } while (altitude <= sectors_[sector].CeilingAlt);
    return stops;
}

// False, with nothing written, when the action has no stops.
bool ActionConverter::WriteElevator(SectorItem wall, const TDOOM_ACTION& action, const Target& target) {
    // Stops are worked out before the name is recorded or a line is written, so a later action can
    // still give this target an elevator.
    const Stops stops = action.stepped ? SteppedStops(target.sector, action) : TwoStops(target.sector, action);
    if (stops.empty()) return false;
    ElevatorNames.insert(target.name);

    INFText& inf = conversion_.inf;
    inf.BlankLine();
    inf.SectorItem(target.name);
    inf.Class(action.elevator_class);
    if (!action.master_on) inf.MasterOff();
    // With a trigger the event mask belongs to the trigger's item; otherwise the elevator itself
    // has to react to the events.
    if (!action.has_trigger) inf.EventMask(action.event_mask);
    if (!action.key.empty()) inf.Key(action.key);
    if (action.speed) inf.Speed(Decimal(*action.speed));
    // The message is addressed to the wall's trigger, whose item ConvertAction writes only after
    // this one, hence the name it is going to have.
    const std::string done =
        " " + trigger_names_.FutureName(sectors_[wall.sector]) + "(" + Decimal(wall.item) + ") done";
    for (const Stop& stop : stops) {
        inf.Stop(stop.text);
        if (stop.releases_switch && IsSwitch(wall, action)) inf.Message(Decimal(*stop.releases_switch) + done);
    }
    for (const int slave : target.slaves) inf.Slave(sectors_[slave].Name);
    inf.ItemEnd();
    return true;
}

void ActionConverter::WriteTrigger(SectorItem wall, const TDOOM_ACTION& action, const Target& target) {
    INFText& inf = conversion_.inf;
    inf.BlankLine();
    inf.LineItem(trigger_names_.Name(sectors_[wall.sector]), wall.item);
    // An action that works once becomes a single trigger even on a switch texture, since IsSwitch
    // asks for a repeatable one.
    inf.Class(IsSwitch(wall, action) ? "trigger switch1" : action.repeatable ? "trigger standard" : "trigger single");
    inf.EventMask(action.event_mask);
    inf.EntityMask(action.entity_mask);
    inf.Client(target.name);
    if (!action.message.empty()) inf.Message(action.message);
    inf.ItemEnd();
}

void ActionConverter::WriteScrollingWall(SectorItem wall) {
    // Set before the name is tested, so the wall is flagged to scroll even when no new elevator
    // can be written for its sector.
    WallAt(conversion_.level, wall)->Flag1 |= kScrollAllTextures;
    const std::string& name = scrolling_names_.Name(sectors_[wall.sector]);
    // The insertion is also the test: it fails when an elevator of that name exists, for example
    // from an earlier scrolling wall in the same sector.
    if (!ElevatorNames.insert(name).second) {
        return conversion_.log.Note("Scrolling wall ", LogName(wall), " is already an elevator. Not created!");
    }
    INFText& inf = conversion_.inf;
    inf.SectorItem(name);
    inf.Class("elevator scroll_wall");
    inf.FreeLine("angle: 90");
    inf.Speed("20");
    inf.ItemEnd();
}

}  // namespace df::kelvor
