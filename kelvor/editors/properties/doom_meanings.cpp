/*
 * Looks up the wording for DOOM sector types and linedef actions. The data file is loaded again on
 * each call, and a number it lacks gets a fixed text.
 */
#include "kelvor/editors/properties/doom_meanings.h"

#include "common/base/ini_file.h"

namespace df::kelvor {
namespace {

IniFile DoomData(const Settings& settings) {
    return IniFile::Load(DataFile(settings, "DOOMDATA.KLV"));
}

}  // namespace

std::string DoomSectorTypeText(const Settings& settings, int type) {
    // Type 9 is looked up as "09"; actions are filled to three digits.
    return DoomData(settings).ReadString("Sector_Types", ZeroFilled(type, 2), "Undefined Sector Type!");
}

std::string DoomLinedefActionText(const Settings& settings, int action) {
    return DoomData(settings).ReadString("LineDef_Actions", ZeroFilled(action, 3), "Undefined Linedef Action!");
}

}  // namespace df::kelvor
