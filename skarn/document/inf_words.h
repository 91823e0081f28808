#pragma once

#include <string_view>
#include <vector>

// The parameters of a body line, taken apart. All results are views into the text that is passed.
namespace df::skarn {

inline constexpr std::string_view kMessageWords[] = {"next_stop", "prev_stop",  "goto_stop", "complete",
                                                     "done",      "wakeup",     "master_on", "master_off",
                                                     "m_trigger", "clear_bits", "set_bits",  "lights"};

// The comment at the end, and the rest without blanks at either end.
std::string_view RemarkOf(std::string_view parameters);
std::string_view WithoutRemark(std::string_view parameters);

// "[stop] [sector[(wall)]] word [parameters]". An elevator names the stop and the receiver; a trigger need not, since
// it speaks to its clients.
struct InfMessage {
    std::string_view stop;
    std::string_view sector;
    std::string_view wall;
    std::string_view word;
    std::string_view parameters;
};

InfMessage SplitMessage(std::string_view parameters);

struct SectorReference {
    std::string_view sector;
    std::string_view wall;  // empty when the whole sector is meant
};

// Where a stored line names sectors, from left to right.
std::vector<SectorReference> SectorReferences(std::string_view line);

}  // namespace df::skarn
