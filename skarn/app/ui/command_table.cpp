/*
 * Describes the program's commands, menus and tool bars as plain data. CommandLooks says how each
 * command looks and which keys call it, while MainMenus and ToolBars only arrange command IDs. A
 * text or shortcut is therefore changed in one place and holds wherever the command is used. The
 * ID ties the three together, so a new command needs a row in the table as well as a place in a
 * menu or on a tool bar. Besides IDs, the lists hold markers such as kSeparator, which stand for
 * something other than a command.
 */
#include "skarn/app/ui/command_table.h"

namespace df::skarn {
namespace {

// Writes the ID twice, as a value and as text: COMMAND(ID_FILE_NEW) becomes ID_FILE_NEW,
// "ID_FILE_NEW". The name can thus never differ from the ID. It matters beyond this table, because
// the tests look up actions by it, so renaming an ID also means changing the strings there. The
// macro is dropped again right after the table, as its short name could clash with others.
#define COMMAND(id) id, #id
// A row holds the ID and its name, the label, the shortcuts, the icon's name and the help text. In
// the label, "&" marks the letter that picks the entry in an open menu. Several shortcuts are
// parted by semicolons, as in "Ctrl+X; Shift+Del" for Cut. An empty string means no shortcut or no
// icon. In the help text a short title stands before the bar and a sentence after it. No key may
// appear in two rows, since Qt treats a shortcut shared by two active actions as ambiguous and
// triggers neither.
constexpr CommandLook kCommandLooks[] = {
    {COMMAND(ID_FILE_NEW), "&New", "Ctrl+N", "new", "New|Start a new level"},
    {COMMAND(ID_FILE_OPEN), "&Open...", "Ctrl+O", "open", "Open|Open a project file or a GOB"},
    {COMMAND(ID_FILE_CLOSE), "&Close", "", "", "Close|Close the level and all its windows"},
    {COMMAND(ID_FILE_SAVE), "&Save", "Ctrl+S", "save", "Save|Save the level"},
    {COMMAND(ID_FILE_SAVE_AS), "Save &As...", "", "", "Save As|Save the level as another project file or GOB"},
    {COMMAND(ID_FILE_SAVE_ALL), "Save A&ll", "", "", "Save All|Save all open levels together in one GOB"},
    {COMMAND(ID_FILE_PRINT), "&Print...", "Ctrl+P", "print", "Print|Print the map of the current layer"},
    {COMMAND(ID_FILE_PRINT_PREVIEW), "Print Pre&view", "", "", "Print Preview|Show the map as it will be printed"},
    {COMMAND(ID_FILE_PRINT_SETUP), "P&rint Setup...", "", "", "Print Setup|Choose the paper and the margins"},
    {COMMAND(ID_APP_EXIT), "E&xit", "", "", "Exit|Leave the program"},
    {COMMAND(ID_EDIT_CUT), "Cu&t", "Ctrl+X; Shift+Del", "cut", "Cut|Move the selection to the clipboard"},
    {COMMAND(ID_EDIT_COPY), "&Copy", "Ctrl+C; Ctrl+Ins", "copy", "Copy|Copy the selection to the clipboard"},
    {COMMAND(ID_EDIT_PASTE), "&Paste", "Ctrl+V; Shift+Ins", "paste", "Paste|Add the clipboard's sectors or objects"},
    {COMMAND(ID_EDIT_INSERT), "&Insert", "Ctrl+I; Ins", "", "Insert|Insert a sector, wall, vertex or object"},
    {COMMAND(ID_EDIT_DELETE), "&Delete", "Ctrl+D", "delete", "Delete|Delete the selection"},
    {COMMAND(ID_EDIT_LINK), "&Link", "Ctrl+L", "wall_link", "Link|Join the selected wall to the one behind it"},
    {COMMAND(ID_EDIT_UNLINK), "&Unlink", "Ctrl+U", "wall_unlink", "Unlink|Make the selected wall solid again"},
    {COMMAND(ID_EDIT_PROPERTIES), "&Properties...", "Alt+Return; Alt+Enter", "properties",
     "Properties|Show or hide the pane"},
    {COMMAND(ID_VIEW_PERSPECTIVE), "&Perspective", "", "mode_perspective",
     "Perspective|Show the level in three dimensions"},
    {COMMAND(ID_VIEW_SECTOR), "&Sector", "S", "mode_sector", "Sector mode|Select and edit sectors"},
    {COMMAND(ID_VIEW_WALL), "&Wall", "W", "mode_wall", "Wall mode|Select and edit walls"},
    {COMMAND(ID_VIEW_VERTEX), "&Vertex", "V", "mode_vertex", "Vertex mode|Select and edit vertices"},
    {COMMAND(ID_VIEW_OBJECT), "&Object", "O", "mode_object", "Object mode|Select and edit objects"},
    {COMMAND(ID_VIEW_STATISTICS), "St&atistics...", "", "", "Statistics|Count what the level holds"},
    {COMMAND(ID_VIEW_TOOLBAR), "&Standard Toolbar", "", "", "Standard Toolbar|Show or hide the standard tool bar"},
    {COMMAND(ID_VIEW_VIEW_TOOLBAR), "&View Toolbar", "", "", "View Toolbar|Show or hide the view tool bar"},
    {COMMAND(ID_VIEW_TOOL_TOOLBAR), "&Tool Toolbar", "", "", "Tool Toolbar|Show or hide the bar of the tools"},
    {COMMAND(ID_VIEW_STATUS_BAR), "Status &Bar", "", "", "Status Bar|Show or hide the status bar"},
    // These are meant for the keypad, but under X11 a shortcut that names the keypad never matches.
    {COMMAND(ID_MAP_ZOOM_IN), "Zoom &In", "+", "zoom_in", "Zoom in|Show less of the level, larger"},
    {COMMAND(ID_MAP_ZOOM_OUT), "Zoom &Out", "-", "zoom_out", "Zoom out|Show more of the level, smaller"},
    {COMMAND(ID_MAP_ZOOM_NORMALIZE), "Zoom &Normalize", "", "zoom_fit", "Normalize|Fit the level into the window"},
    {COMMAND(ID_GRID_ZOOM_IN), "Zoom &In", "G", "grid_halve", "Finer grid|Halve the grid step"},
    {COMMAND(ID_GRID_ZOOM_OUT), "Zoom &Out", "Shift+G", "grid_double", "Coarser grid|Double the grid step"},
    {COMMAND(ID_GRID_ON), "O&n", "", "grid_on", "Grid|Show the grid and snap to it"},
    {COMMAND(ID_LAYER_UP), "&Up", "PgUp", "layer_up", "Layer up|Go to the layer above"},
    {COMMAND(ID_LAYER_DOWN), "&Down", "PgDown", "layer_down", "Layer down|Go to the layer below"},
    {COMMAND(ID_LAYER_ALL), "&All", "", "layer_all", "All layers|Show the other layers too"},
    {COMMAND(ID_MAP_TOOL_NORMAL), "&Normal", "", "", "Normal|Show the sectors by their walls alone"},
    {COMMAND(ID_MAP_TOOL_AMBIANCE), "&Ambiance", "", "", "Ambiance|Colour the sectors by their light"},
    {COMMAND(ID_MAP_TOOL_DAMAGE), "&Damage", "", "", "Damage|Colour the sectors that hurt the player"},
    {COMMAND(ID_MAP_TOOL_ALTITUDE), "A&ltitude", "", "", "Altitude|Colour the sectors by their altitude"},
    {COMMAND(ID_MAP_TOOL_SKIES), "&Skies or Pits", "", "", "Skies or Pits|Colour the sectors with a sky or a pit"},
    {COMMAND(ID_MAP_TOOL_NEXT), "Change tool", "", "map_colouring",
     "Change tool|Go on to the next colouring of the map"},
    {COMMAND(ID_TOOLS_OPTIONS), "&Options...", "", "", "Options|Set the game's folders and the level's name"},
    {COMMAND(ID_TOOLS_FILES), "&Files...", "", "", "Files|Manage the files that go with the level"},
    {COMMAND(ID_TOOLS_FIND_SECTOR), "Fi&nd Sector", "", "find", "Find sector|Go to a sector"},
    {COMMAND(ID_TOOLS_FLIP_ROTATE), "Flip and &Rotate...", "", "flip_rotate", "Flip and rotate|Turn or mirror sectors"},
    {COMMAND(ID_TOOLS_FLIP_LEFT), "Flip left", "", "flip_left", "Flip left|Mirror the selected sectors left to right"},
    {COMMAND(ID_TOOLS_FLIP_TOP), "Flip top", "", "flip_top", "Flip top|Mirror the selected sectors top to bottom"},
    {COMMAND(ID_TOOLS_ROTATE_RIGHT), "Rotate right", "", "rotate_right", "Rotate right|Turn a quarter clockwise"},
    {COMMAND(ID_TOOLS_ROTATE_LEFT), "Rotate left", "", "rotate_left", "Rotate left|Turn a quarter anticlockwise"},
    {COMMAND(ID_TOOLS_SCALING), "&Scaling", "", "", "Scaling|Enlarge or shrink the selected sectors"},
    {COMMAND(ID_TOOLS_DISTRIBUTION), "&Distribution...", "", "", "Distribution|Spread altitudes or light evenly"},
    {COMMAND(ID_TOOLS_ALIGNMENT), "&Alignment...", "", "", "Alignment|Line up the textures of the selected walls"},
    {COMMAND(ID_TOOLS_EXTRUDE), "&Extrude...", "", "", "Extrude|Build a sector behind the selected wall"},
    {COMMAND(ID_TOOLS_INF_EDITOR), "&INF Editor...", "", "text_inf", "INF editor|Edit the elevators and triggers"},
    {COMMAND(ID_TOOLS_GOL_EDITOR), "&GOL Editor...", "", "text_gol", "GOL editor|Edit the mission's goals"},
    {COMMAND(ID_TOOLS_LVL_EDITOR), "L&VL Editor...", "", "text_lvl", "LVL editor|Edit the game's list of levels"},
    {COMMAND(ID_TOOLS_MSG_EDITOR), "&MSG Editor...", "", "text_msg", "MSG editor|Edit the game's messages"},
    {COMMAND(ID_TOOLS_AUX_EDITOR), "A&uxiliary Item Editor...", "", "",
     "Item editor|Build textures, frames and sprites"},
    {COMMAND(ID_TOOLS_LFD_MANAGER), "&LFD Manager...", "", "lfd", "LFD manager|Look into and change an LFD file"},
    {COMMAND(ID_TOOLS_GOB_MANAGER), "GO&B Manager...", "", "gob", "GOB manager|Look into and change a GOB file"},
    {COMMAND(ID_TOOLS_TEST_GOB), "&Test GOB", "", "play", "Test GOB|Start the game with this level"},
    {COMMAND(ID_CREATE_DOOR), "&Door", "", "create_door", "Create door|Build a door between two selected walls"},
    {COMMAND(ID_CREATE_STAIRCASE), "&Staircase", "", "create_staircase",
     "Create staircase|Build steps between two walls"},
    {COMMAND(ID_CREATE_ELEVATOR), "&Elevator", "", "create_elevator", "Create elevator|Build a lift between two walls"},
    {COMMAND(ID_CREATE_CYLINDER), "&Cylinder", "", "create_cylinder", "Create cylinder|Build a round room or a ring"},
    {COMMAND(ID_WINDOW_NEW), "&New Window", "", "", "New Window|Open another view of the level"},
    {COMMAND(ID_WINDOW_CASCADE), "&Cascade", "", "", "Cascade|Let the windows overlap"},
    {COMMAND(ID_WINDOW_TILE), "&Tile", "", "", "Tile|Lay the windows side by side"},
    {COMMAND(ID_HELP_INDEX), "Help &Index", "", "help", "Help Index|List the help topics"},
    {COMMAND(ID_HELP), "&Help", "F1", "", "Help|Explain the current mode"},
    {COMMAND(ID_CONTEXT_HELP), "&What's This?", "Shift+F1", "context_help", "Help|Explain what is clicked next"},
    {COMMAND(ID_APP_ABOUT), "&About Skarn...", "", "about", "About|Show the program's version"},
};
#undef COMMAND

}  // namespace

// The span points into the constant table and copies nothing. The table lasts as long as the
// program, so a caller may keep the span.
std::span<const CommandLook> CommandLooks() {
    return kCommandLooks;
}

// The submenus are made first and then placed in the main menus like single commands. The returned
// list holds copies of them, so nothing refers to the local variables afterwards. Flipping left or
// top, rotating right or left, and changing the map's tool are missing here on purpose of layout:
// these commands are found on the tool bar instead.
std::vector<MenuItem> MainMenus() {
    // Two of these labels, "Zoom &In" and "Zoom &Out", are the same as in the grid's submenu. Only
    // the submenu's title tells them apart, so they should not be put into one common menu.
    const MenuItem map("&Map", {ID_MAP_ZOOM_IN, ID_MAP_ZOOM_OUT, ID_MAP_ZOOM_NORMALIZE});
    const MenuItem grid("&Grid", {ID_GRID_ZOOM_IN, ID_GRID_ZOOM_OUT, ID_GRID_ON});
    const MenuItem layers("&Layers", {ID_LAYER_UP, ID_LAYER_DOWN, ID_LAYER_ALL});
    // The ways to colour the map, of which Normal is the plain one. ID_MAP_TOOL_NEXT steps through
    // them and goes from Skies back to Normal. This submenu of View has the same title as the main
    // menu "&Tools", but the two share no command.
    const MenuItem tools("&Tools", {ID_MAP_TOOL_NORMAL, ID_MAP_TOOL_AMBIANCE, ID_MAP_TOOL_DAMAGE, ID_MAP_TOOL_ALTITUDE,
                                    ID_MAP_TOOL_SKIES});
    // The first three IDs come back in ToolBars, where each is paired with the bar it shows or
    // hides. The status bar is not a tool bar and has no entry there.
    const MenuItem bars("Tool&bars", {ID_VIEW_TOOLBAR, ID_VIEW_VIEW_TOOLBAR, ID_VIEW_TOOL_TOOLBAR, ID_VIEW_STATUS_BAR});
    // The same commands, in the same order, end the third bar in ToolBars.
    const MenuItem create("&Create", {ID_CREATE_DOOR, ID_CREATE_STAIRCASE, ID_CREATE_ELEVATOR, ID_CREATE_CYLINDER});
    // kRecentFiles and kOpenWindows mark the places of lists that change while the program runs,
    // so they have no row in the table of looks. The recent files appear in the File menu as "&1",
    // "&2" and so on, each followed by its path. The titles of the main menus each mark a
    // different letter, so that Alt with that letter opens exactly one of them, as Alt+F does for
    // File.
    return {
        {"&File",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVE_ALL, kSeparator,
          ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, kRecentFiles, kSeparator,
          ID_APP_EXIT}},
        {"&Edit",
         {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator, ID_EDIT_INSERT, ID_EDIT_DELETE, kSeparator,
          ID_EDIT_LINK, ID_EDIT_UNLINK, kSeparator, ID_EDIT_PROPERTIES}},
        {"&View",
         {ID_VIEW_PERSPECTIVE, ID_VIEW_SECTOR, ID_VIEW_WALL, ID_VIEW_VERTEX, ID_VIEW_OBJECT, kSeparator, map, grid,
          layers, tools, kSeparator, ID_VIEW_STATISTICS, kSeparator, bars}},
        {"&Tools",
         {create,
          ID_TOOLS_FLIP_ROTATE,
          ID_TOOLS_SCALING,
          ID_TOOLS_DISTRIBUTION,
          ID_TOOLS_ALIGNMENT,
          ID_TOOLS_EXTRUDE,
          ID_TOOLS_FIND_SECTOR,
          kSeparator,
          ID_TOOLS_INF_EDITOR,
          ID_TOOLS_GOL_EDITOR,
          ID_TOOLS_LVL_EDITOR,
          ID_TOOLS_MSG_EDITOR,
          kSeparator,
          ID_TOOLS_FILES,
          ID_TOOLS_AUX_EDITOR,
          ID_TOOLS_LFD_MANAGER,
          ID_TOOLS_GOB_MANAGER,
          kSeparator,
          ID_TOOLS_TEST_GOB,
          ID_TOOLS_OPTIONS}},
        {"&Window", {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE, kSeparator, kOpenWindows}},
        {"&Help", {ID_HELP_INDEX, ID_HELP, ID_CONTEXT_HELP, kSeparator, ID_APP_ABOUT}},
    };
}

// Each bar starts with the command that shows or hides it, followed by its object name and its
// title. The object name is the key by which a bar is found among the main window's children, for
// example "m_wndViewBar", so it must stay unique and must not be changed along with the title.
std::vector<ToolBarLook> ToolBars() {
    // Each command placed on a bar has an icon name in the table of looks. Keep to that when
    // adding one, since a row with an empty name has no picture to put on a button. A command may
    // stand both here and in a menu, as Save does; its label, keys and help come from the same
    // row.
    return {
        {ID_VIEW_TOOLBAR,
         "m_wndStandardBar",
         "Standard Toolbar",
         100,
         {ID_FILE_NEW,         ID_FILE_OPEN,        ID_FILE_SAVE,        ID_FILE_PRINT,        ID_CONTEXT_HELP,
          kSeparator,          ID_EDIT_CUT,         ID_EDIT_COPY,        ID_EDIT_PASTE,        ID_EDIT_PROPERTIES,
          ID_EDIT_LINK,        ID_EDIT_UNLINK,      kSeparator,          ID_VIEW_PERSPECTIVE,  ID_VIEW_SECTOR,
          ID_VIEW_WALL,        ID_VIEW_VERTEX,      ID_VIEW_OBJECT,      kSeparator,           ID_TOOLS_INF_EDITOR,
          ID_TOOLS_GOL_EDITOR, ID_TOOLS_LVL_EDITOR, ID_TOOLS_MSG_EDITOR, ID_TOOLS_LFD_MANAGER, ID_TOOLS_GOB_MANAGER}},
        {ID_VIEW_VIEW_TOOLBAR,
         "m_wndViewBar",
         "View Toolbar",
         114,
         {ID_MAP_ZOOM_IN, ID_MAP_ZOOM_OUT, ID_MAP_ZOOM_NORMALIZE, kSeparator, ID_GRID_ZOOM_IN, ID_GRID_ZOOM_OUT,
          ID_GRID_ON, kSeparator, ID_LAYER_UP, ID_LAYER_DOWN, ID_LAYER_ALL, kSeparator, ID_TOOLS_FIND_SECTOR}},
        {ID_VIEW_TOOL_TOOLBAR,
         "m_wndToolBar",
         "Tool Toolbar",
         173,
         {ID_TOOLS_FLIP_LEFT, ID_TOOLS_FLIP_TOP, ID_TOOLS_ROTATE_RIGHT, ID_TOOLS_ROTATE_LEFT, ID_TOOLS_FLIP_ROTATE,
          kSeparator, ID_MAP_TOOL_NEXT, ID_CREATE_DOOR, ID_CREATE_STAIRCASE, ID_CREATE_ELEVATOR, ID_CREATE_CYLINDER}},
    };
}

}  // namespace df::skarn
