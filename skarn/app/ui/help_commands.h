#pragma once

#include "skarn/app/ui/main_frame.h"

namespace df::skarn {

// The Help menu. F1 explains the edit mode; Shift+F1 explains the button, menu item or window that is clicked next.
CommandMap HelpCommands(CMainFrame& frame);

}  // namespace df::skarn
