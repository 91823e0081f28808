#pragma once

#include <QString>

#include <span>
#include <vector>

#include "skarn/document/ui/commands.h"

// How the commands appear: their texts, keys and pictures, and their places in the menus and tool bars.
namespace df::skarn {

struct CommandLook {
    CommandId id;
    const char* name;  // of its action
    const char* text;
    const char* keys;  // separated by "; "
    const char* icon;
    const char* hint;  // "tool tip|status text"
};

std::span<const CommandLook> CommandLooks();

inline constexpr CommandId kSeparator{0};
inline constexpr CommandId kRecentFiles{1};
inline constexpr CommandId kOpenWindows{2};

// A command, one of the three markers above, or a menu.
struct MenuItem {
    MenuItem(CommandId command) : id(command) {}
    MenuItem(const char* menu_title, std::vector<MenuItem> menu_items)
        : title(menu_title), items(std::move(menu_items)) {}

    CommandId id = kSeparator;
    const char* title = nullptr;
    std::vector<MenuItem> items;
};

std::vector<MenuItem> MainMenus();

struct ToolBarLook {
    CommandId toggle;
    const char* name;
    const char* title;
    int profile_id;
    std::vector<CommandId> buttons;
};

std::vector<ToolBarLook> ToolBars();

}  // namespace df::skarn
