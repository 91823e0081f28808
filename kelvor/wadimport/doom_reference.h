#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/base/ini_file.h"
#include "kelvor/level/o_file.h"
#include "kelvor/wadimport/conversion.h"
#include "kelvor/workspace/settings.h"

// The program knows none of DOOM's action and thing numbers. They come from files that a designer may edit, and
// DOOMDATA.KLV itself explains the words of its entries.
namespace df::kelvor {

struct TDOOM_ACTION {
    enum class Target { kTagged, kAdjoined, kComplete, kSpecial };

    int number = 0;
    Target target = Target::kSpecial;
    std::string_view elevator_class;  // empty when the action only sends its message
    bool master_on = false;
    std::string_view event_mask;
    std::string_view entity_mask;
    bool has_trigger = false;  // otherwise the elevator itself answers the event
    bool repeatable = false;
    std::string_view message;
    bool stepped = false;
    std::string first_stop;
    std::string second_stop;  // or the step
    std::optional<int> speed;
    std::optional<int> delay;  // seconds at the second stop; when negative, at both
    std::string_view key;
    std::int32_t sector_flags = 0;

    bool StopsAreLights() const { return !stepped && first_stop == "LIG"; }
};

struct TDOOM_THING {
    bool convertible = false;
    std::string object_class;
    std::string data_file;
    std::string logic;
    int count = 1;
    std::string mark;
    std::string description;
};

class DoomReference {
public:
    explicit DoomReference(const Settings& settings);

    // Nothing, after an alert, when the entry is missing or faulty.
    std::optional<TDOOM_ACTION> GetLinedefAction(int action, ConversionLog& log) const;
    std::optional<TDOOM_THING> GetThingType(int type, ConversionLog& log) const;

    Colour GetDoomObjectColor(std::string_view data_name) const { return colours_.Of(data_name); }
    // None when the section offers a choice of several.
    Lines GetDoomSequence(std::string_view section) const;

private:
    IniFile data_;
    IniFile sequences_;
    ObjectColours colours_;
};

void AlertFaultyAction(int action, ConversionLog& log);

}  // namespace df::kelvor
