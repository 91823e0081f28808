/*
 * Turns the things of a DOOM map into level objects. Each thing is looked up by its type in the
 * reference data, filtered, converted to the level's units and angles, placed in a sector and
 * appended to the object list once or several times. The sprite and frame tables are then gathered
 * from the finished list, so they must come last. Things that need the user's attention are noted
 * in the conversion log on the way.
 */
#include "kelvor/wadimport/things.h"

#include <set>

#include "kelvor/wadimport/doom_values.h"
#include "kelvor/wadimport/sector_locator.h"

namespace df::kelvor {
namespace {

// The low bits of the options are DOOM's easy, medium and hard skills.
constexpr int kSkillBits = 7;
// Indexed by the three skill bits: 7, all skills, gives 1; 6, medium and hard, gives 2; 4, hard
// alone, gives 3; 1, easy alone, gives -1.
constexpr int kDiffOfSkills[] = {0, -1, 2, -2, 3, 0, 2, 1};
constexpr int kMultiplayerOnly = 16;

// DOOM turns counterclockwise from the east, the game clockwise from the north. Only the eight compass points count.
int YawOfAngle(int angle) {
    if (angle < 0 || angle > 360 || angle % 45 != 0) return 0;
    // East, 0, becomes 90 and north, 90, becomes 0. Starting from 450 rather than 90 keeps the
    // difference positive up to an angle of 360, which gives 90 just as 0 does.
    return (450 - angle) % 360;
}

Lines LogicLines(const std::string& logic, const DoomReference& reference) {
    // Without an asterisk the logic is the name of a sequence in the reference data. With one, the
    // next character picks fixed lines, and an unknown or absent character gives none.
    if (!logic.starts_with('*')) return reference.GetDoomSequence(logic);
    constexpr const char* kAnimated = "LOGIC:     ANIM";
    constexpr const char* kPassable = "RADIUS:    0";
    switch (logic[1]) {
        case 'A': return {kAnimated};
        case 'a': return {kAnimated, kPassable};
        case 'r': return {kPassable};
        case 'S': return {"LOGIC:     SCENERY", kAnimated};
        default: return {};
    }
}

TOB MakeObject(const TWAD_THING& thing, const TDOOM_THING& type, const DoomReference& reference) {
    TOB object{.X = FromDoomUnits(thing.X),
               .Z = FromDoomUnits(thing.Y),
               .Yaw = YawOfAngle(thing.Angle),
               .Diff = kDiffOfSkills[thing.Options & kSkillBits],
               .Seq = LogicLines(type.logic, reference)};
    const bool drawn = type.object_class == "FRAME" || type.object_class == "SPRITE";
    // Objects of another class keep the default class and data name of TOB, and the colour below
    // is then looked up by that default name.
    if (drawn || type.object_class == "SAFE" || type.object_class == "SPIRIT") {
        object.ObClass = type.object_class;
        // A frame or sprite is named after its data file, the other two after their class, cut to
        // the length a resource name may have.
        object.DataName = (drawn ? type.data_file : type.object_class).substr(0, kResourceNameLength);
    }
    object.Col = reference.GetDoomObjectColor(object.DataName);
    return object;
}

void ConvertThing(Conversion& conversion, const TWAD_THING& thing, const DoomReference& reference,
                  const SectorLocator& locator) {
    ConversionLog& log = conversion.log;
    const std::optional<TDOOM_THING> type = reference.GetThingType(thing.ThingType, log);
    if (!type || !type->convertible) return;
    // This comes before the multiplayer test, so an unconvertible thing is reported even when it
    // would have been left out anyway.
    if (type->mark == "!") {
        return log.Note("WARNING! Unconvertible Object (", type->description, ") at [",
                        Fixed(FromDoomUnits(thing.X), 2, 5), ", ", Fixed(FromDoomUnits(thing.Y), 2, 5), "]");
    }
    if ((thing.Options & kMultiplayerOnly) != 0) return;

    Level& level = conversion.level;
    TOB object = MakeObject(thing, *type, reference);
    object.Sec = locator.SectorAt(object.X, object.Z);
    // An object outside every sector is kept, with its default height, because there is no floor
    // to stand it on.
    if (object.Sec != kNone) object.Y = level.SectorList[object.Sec].FloorAlt;
    // One thing may stand for several objects: a count of 2 adds two equal ones at the same place.
    level.ObjectList.insert(level.ObjectList.end(), type->count, object);

    // Objects are numbered from 0, so with five in the list this is 004. When a thing made
    // several, the number is that of the last.
    const std::string number = ZeroFilled(CountOf(level.ObjectList) - 1, 3);
    if (type->mark == "B")
        log.Note("WARNING! Object #", number, " (", type->description, ") may be a tag 666/667 Boss");
    if (type->mark == "L") log.Note("MESSAGE: Object #", number, " is a ", type->description);
}

Lines DataNames(const Level& level, std::string_view object_class) {
    // The set sorts the names and drops those that differ merely in case, as many objects share
    // one graphic.
    std::set<std::string, LessNoCase> names;
    for (const TOB& object : level.ObjectList) {
        if (object.ObClass == object_class) names.insert(object.DataName);
    }
    return {names.begin(), names.end()};
}

}  // namespace

void ConvertThings(Conversion& conversion, std::span<const TWAD_THING> things, const DoomReference& reference) {
    Level& level = conversion.level;
    // Built once for all things, from sectors that must not change while the loop runs.
    const SectorLocator locator(level);
    conversion.progress.Step("Converting Things...", CountOf(things));
    for (const TWAD_THING& thing : things) {
        ConvertThing(conversion, thing, reference, locator);
        conversion.progress.Advance();
    }
    level.SpriteList = DataNames(level, "SPRITE");
    level.FrameList = DataNames(level, "FRAME");
    conversion.log.Note("Created ", Decimal(CountOf(level.ObjectList)), " object(s)");
}

}  // namespace df::kelvor
