#pragma once

#include <string>

#include "kelvor/workspace/settings.h"

// What the DOOM values of an imported level mean, in the words of "DOOMDATA.KLV".
namespace df::kelvor {

std::string DoomSectorTypeText(const Settings& settings, int type);
std::string DoomLinedefActionText(const Settings& settings, int action);

}  // namespace df::kelvor
