#pragma once

#include <vector>

#include "common/base/bytes.h"
#include "common/base/ini_file.h"
#include "common/base/paths.h"
#include "skarn/document/game_catalog.h"

namespace df::skarn {

// What the profile keeps from one run to the next.
struct Settings {
    // The main window.
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    // The picker and the two editors; -1 until they have been placed.
    int m_nTextureLeft = -1;
    int m_nTextureTop = -1;
    int m_nInfEditorLeft = -1;
    int m_nInfEditorTop = -1;
    int m_nTextEditorLeft = -1;
    int m_nTextEditorTop = -1;

    bool m_bProperties = true;   // the properties pane is shown
    bool m_bMoveObjects = true;  // objects move with their sectors
    bool m_bMoveVertex = true;   // overlapped and linked vertices move together
    bool m_bInfEditor = true;    // the logic is edited in pages, not as text
    Path m_strDFPath;            // holds textures.gob, sprites.gob and dark.gob
    Path m_strInstall;           // holds sounds.gob and the game

    std::vector<Path> recent_files;  // the latest first

    void AddRecentFile(const Path& path);

    bool operator==(const Settings&) const = default;
};

void ReadSettings(const IniFile& profile, Settings& settings);
void WriteSettings(const Settings& settings, IniFile& profile);

// What all documents of a run share.
struct AppState : Settings {
    Path program_dir;
    CGameCatalog m_catalog{*this};
    Bytes m_pClipboard;  // of the last Copy or Cut

    // The texture that the panes previewed last. That of a wall counts MID, TOP, BOT, SIGN from 0.
    bool s_bPreviewFloor = true;
    int s_nWallPreviewTexture = 0;
};

}  // namespace df::skarn
