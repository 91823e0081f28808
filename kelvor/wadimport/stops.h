#pragma once

#include <string>
#include <string_view>

#include "kelvor/wadimport/conversion.h"

// The words by which the reference file says where an elevator stops: a number, or a keyword that is worked out from
// the sector and those adjoined to it.
namespace df::kelvor {

bool IsAltitudeWord(std::string_view word);
bool IsLightWord(std::string_view word);

// When no neighbour fits the keyword, the sector's own floor or ceiling, and the log says so.
double StopAltitude(Conversion& conversion, int sector, std::string_view word);
int StopLight(const Level& level, int sector, std::string_view word);

// "%5.2f"
inline std::string AltitudeText(double altitude) {
    return Fixed(altitude, 2, 5);
}

}  // namespace df::kelvor
