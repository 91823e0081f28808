#pragma once

#include <functional>

#include "skarn/app/ui/main_frame.h"

namespace df::skarn {

using DocumentRule = std::function<bool(const CSkarnDoc&)>;

// A command that works on the active document, and is disabled without one.
CommandHandler ForDocument(CMainFrame& frame, CommandId id, std::function<void(CSkarnDoc&)> run,
                           DocumentRule enabled = {}, DocumentRule checked = {});

// The grid, the layers, the map tools, Options and Test GOB.
CommandMap DocumentCommands(CMainFrame& frame);

// The editors of the level's texts.
CommandMap EditorCommands(CMainFrame& frame);

// The level's files, the item editor and the two container managers.
CommandMap ResourceCommands(CMainFrame& frame);

}  // namespace df::skarn
