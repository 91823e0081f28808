#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "kelvor/wadimport/conversion.h"
#include "kelvor/wadimport/doom_reference.h"

namespace df::kelvor {

// Turns each linedef action into an elevator on the sector that moves and a trigger on the wall that starts it.
// A sector has one elevator only: the first action that aims at it decides what it does.
class ActionConverter {
public:
    ActionConverter(Conversion& conversion, const DoomReference& reference);

    void ConvertLinedefActions();
    // Those that the reference file has no words for: scrolling walls, teleporters and stairs.
    void ConvertSpecialActions();

private:
    struct Target {
        std::string name;
        int sector = kNone;  // none for the end of the mission
        std::span<const int> slaves;
    };
    struct Stop {
        std::string text;
        std::optional<int> releases_switch;  // the stop number in its "done" message
    };
    using Stops = std::vector<Stop>;
    using WallStep = void (ActionConverter::*)(SectorItem wall, const TDOOM_ACTION& action);

    void ForEachAction(std::string_view step, WallStep convert);
    void ConvertAction(SectorItem wall, const TDOOM_ACTION& action);
    void ConvertSpecialAction(SectorItem wall, const TDOOM_ACTION& action);

    std::optional<Target> FindTarget(SectorItem wall, const TDOOM_ACTION& action);
    bool IsSwitch(SectorItem wall, const TDOOM_ACTION& action) const;
    Stops TwoStops(int sector, const TDOOM_ACTION& action);
    // None when the step does not lead upwards.
    Stops SteppedStops(int sector, const TDOOM_ACTION& action);

    bool WriteElevator(SectorItem wall, const TDOOM_ACTION& action, const Target& target);
    void WriteTrigger(SectorItem wall, const TDOOM_ACTION& action, const Target& target);
    void WriteScrollingWall(SectorItem wall);

    Conversion& conversion_;
    const DoomReference& reference_;
    std::vector<TSECTOR>& sectors_;
    std::map<int, std::vector<int>> sectors_of_tag_;
    std::set<std::string> ElevatorNames;
    SectorNamer trigger_names_{"trg"};
    SectorNamer adjoined_names_{"adj"};
    SectorNamer scrolling_names_{"swl"};
};

}  // namespace df::kelvor
