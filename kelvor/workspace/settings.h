#pragma once

#include <string>
#include <vector>

#include "common/base/paths.h"
#include "kelvor/level/level.h"

namespace df::kelvor {

// What "kelvor.ini" holds, at its defaults, and the places that follow from it.
struct Settings {
    Path ProgramDir;

    Path DFInstalledDir = "c:\\dark";
    Path DFCDLetter = "d";  // the folder that contains DARK
    // As the installation check found them.
    Path DarkGOB;
    Path SpritesGOB;
    Path TexturesGOB;
    Path SoundsGOB;

    Path INFEditorPath = "klv_inf.exe";
    Path VOC2WAVPath;
    bool LaunchDF = false;
    int BackupMethod = 0;

    bool ConfirmMultiDelete = true;
    bool ConfirmMultiUpdate = true;
    bool ConfirmMultiInsert = true;
    bool ConfirmSectorDelete = true;
    bool ConfirmWallDelete = true;
    bool ConfirmVertexDelete = true;
    bool ConfirmObjectDelete = true;
    bool ConfirmWallSplit = true;
    bool ConfirmWallExtrude = true;

    Colour ColBack = 0x000000;
    Colour ColWallN = 0x00FF00;
    Colour ColWallA = 0x008000;
    Colour ColShadow = 0x808080;
    Colour ColGrid = 0xFF00FF;
    Colour ColSelect = 0x0000FF;
    Colour ColMultis = 0xFFFFFF;
    Colour ColElev = 0x00FFFF;
    Colour ColTrig = 0xFFFF00;
    Colour ColGoal = 0x800080;
    Colour ColSecr = 0xFF00FF;
    Colour ColDmLow = 0x008000;
    Colour ColDmHigh = 0x00FFFF;
    Colour ColDmGas = 0x0000FF;
    Colour Col2aWater = 0xFF0000;
    Colour Col2aCatwlk = 0x808080;
    Colour ColSpSky = 0xFFFF00;
    Colour ColSpPit = 0x808080;

    bool FastScroll = true;
    bool FastDrag = true;
    bool UsePlusVX = false;
    bool UsePlusOBShad = false;
    bool SpecialsVX = true;
    bool SpecialsOB = true;
    int VxScale = 6;
    int VxDimMax = 3;
    int BigVxScale = 13;
    int BigVxDimMax = 5;
    int ObScale = 6;
    int ObDimMax = 3;
    int BigObScale = 13;
    int BigObDimMax = 5;

    std::vector<Path> GOBHistory;
    std::vector<Path> LFDHistory;
    std::vector<Path> PALHistory;
    std::vector<Path> PLTHistory;
    int VGAMultiplier = 4;
};

// The settings file, for the windows that keep keys of their own in it.
inline Path SettingsIni(const Settings& settings) {
    return settings.ProgramDir / "kelvor.ini";
}

// A file of the data folder, spelled as it is on disk.
inline Path DataFile(const Settings& settings, const Path& name) {
    return ResolveNoCase(settings.ProgramDir / "KLVDATA" / name);
}

}  // namespace df::kelvor
