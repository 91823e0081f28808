#pragma once

#include <string>

#include "common/base/paths.h"
#include "kelvor/level/level.h"
#include "kelvor/level/ordered_set.h"

namespace df::kelvor {

enum class Mode { kSectors, kWalls, kVertices, kObjects };
enum class Colouring { kNormal, kLights, kDamage, kSecondAltitudes, kSkiesAndPits };
enum class Difficulty { kAll, kEasy, kMedium, kHard };

// The values are the letters that the main window shows.
enum class SelectMode : char { kToggle = 'T', kAdd = '+', kRemove = '-' };

// What the user is doing with the level, at its start-up values.
struct EditState {
    Path ProjectFile;
    Path ProjectDir;
    std::string LevelName;
    int BackupNum = 0;
    bool SessionBackupDone = false;

    Mode MapMode = Mode::kVertices;
    int CurSC = 0;
    int CurWL = 0;  // within CurSC
    int CurVX = 0;  // within CurSC
    int CurOB = 0;
    int HighlightSC = kNone;

    OrderedSet<int> SCMultis;
    OrderedSet<SectorItem> WLMultis;
    OrderedSet<SectorItem> VXMultis;
    OrderedSet<int> OBMultis;
    SelectMode MultiselMode = SelectMode::kToggle;

    int CurrentLayer = 0;
    Real48 Zoom = 1;  // pixels per map unit
    int MapCenterX = 0;
    int MapCenterZ = 0;
    int MapWidth = 0;
    int MapHeight = 0;
    int ScreenCenterX = 0;
    int ScreenCenterY = 0;

    Colouring MapType = Colouring::kNormal;
    bool GridOn = false;
    int GridSize = 8;
    bool ShowShadow = false;
    bool ShowOBShadow = false;
    Difficulty DiffFilter = Difficulty::kAll;
    int ScrollSign = 1;
    bool IsDragging = false;
    bool IsRubberBanding = false;
};

// The open project's level file with that extension, spelled as it is on disk.
inline Path LevelFile(const EditState& edit, std::string_view extension) {
    return ResolveNoCase(edit.ProjectDir / (edit.LevelName + std::string(extension)));
}

}  // namespace df::kelvor
