/*
 * Turns key strokes on the map into calls of the window's commands through one constant table. A
 * press only notes the key and its modifiers in keys_down_; the release takes that note out again,
 * settles which modifiers count and runs the row that matches. Nothing runs without a noted press
 * or without a loaded level. Keys are compared by Latin letter even when the keyboard layout types
 * another script, so press and release both go through KeyOf.
 */
#include <QKeyEvent>

#include <string_view>

#include "kelvor/mapper/selection_commands.h"
#include "kelvor/mapper/ui/map_window.h"

namespace df::kelvor {
namespace {

using W = TMapWindow;

// Exactly these modifiers must be held. The keypad's is none: it only marks the keys that must come from there.
struct KeyCommand {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    // The handler is called without arguments, so a row that needs a mode, a step or a set of
    // textures carries it as a template argument.
    W::Handler run;
};

constexpr Qt::KeyboardModifier kPlain = Qt::NoModifier;
constexpr Qt::KeyboardModifier kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifier kKeypad = Qt::KeypadModifier;

// These serve as template arguments of Stitch in the table below, so they have to be compile-time
// constants.
constexpr StitchedTextures kMid{.mid = true};
constexpr StitchedTextures kTop{.top = true};
constexpr StitchedTextures kBot{.bot = true};

// The first matching row wins. No two rows share both key and modifier, so their order is free
// today. A plain row also accepts the keypad's key, so a keypad row for the same key would have to
// stand before it.
constexpr KeyCommand kKeyCommands[] = {
    // Modes and selection
    {Qt::Key_S, kPlain, &W::SwitchToMode<Mode::kSectors>},
    {Qt::Key_W, kPlain, &W::SwitchToMode<Mode::kWalls>},
    {Qt::Key_L, kPlain, &W::SwitchToMode<Mode::kWalls>},
    {Qt::Key_V, kPlain, &W::SwitchToMode<Mode::kVertices>},
    {Qt::Key_O, kPlain, &W::SwitchToMode<Mode::kObjects>},
    {Qt::Key_T, kPlain, &W::SwitchToMode<Mode::kObjects>},
    {Qt::Key_N, kPlain, &W::Select<NextItem>},
    {Qt::Key_P, kPlain, &W::Select<PreviousItem>},
    {Qt::Key_F, kPlain, &W::FindItem},
    {Qt::Key_Space, kPlain, &W::Select<MultiselectCurrent>},
    {Qt::Key_Backspace, kPlain, &W::ClearMultiselection},
    {Qt::Key_Tab, kPlain, &W::FocusEditor},

    // The view
    {Qt::Key_Left, kPlain, &W::Scroll<-kSmallStep, 0>},
    {Qt::Key_Right, kPlain, &W::Scroll<kSmallStep, 0>},
    {Qt::Key_Up, kPlain, &W::Scroll<0, kSmallStep>},
    {Qt::Key_Down, kPlain, &W::Scroll<0, -kSmallStep>},
    {Qt::Key_Left, kCtrl, &W::Scroll<-kBigStep, 0>},
    {Qt::Key_Right, kCtrl, &W::Scroll<kBigStep, 0>},
    {Qt::Key_Up, kCtrl, &W::Scroll<0, kBigStep>},
    {Qt::Key_Down, kCtrl, &W::Scroll<0, -kBigStep>},
    {Qt::Key_R, kAlt, &W::View<ReverseScroll>},
    {Qt::Key_C, kPlain, &W::CenterViewOnCursor},
    {Qt::Key_C, kShift, &W::ZoomInOnCursor},
    {Qt::Key_Slash, kKeypad, &W::View<CenterViewOnLevel>},
    {Qt::Key_Plus, kKeypad, &W::SpeedButtonZoomInClick},
    {Qt::Key_Minus, kKeypad, &W::SpeedButtonZoomOutClick},
    {Qt::Key_Asterisk, kKeypad, &W::ZoomReset},
    {Qt::Key_PageUp, kPlain, &W::View<LayerUp>},
    {Qt::Key_PageDown, kPlain, &W::View<LayerDown>},
    {Qt::Key_S, kAlt, &W::View<ToggleShadow>},
    {Qt::Key_O, kAlt, &W::View<ToggleOBShadow>},
    {Qt::Key_G, kPlain, &W::View<HalveGridSize>},
    {Qt::Key_G, kShift, &W::View<DoubleGridSize>},
    {Qt::Key_G, kAlt, &W::View<ToggleGrid>},
    {Qt::Key_0, kKeypad, &W::SetDiffFilter<Difficulty::kAll>},
    {Qt::Key_1, kKeypad, &W::SetDiffFilter<Difficulty::kEasy>},
    {Qt::Key_2, kKeypad, &W::SetDiffFilter<Difficulty::kMedium>},
    {Qt::Key_3, kKeypad, &W::SetDiffFilter<Difficulty::kHard>},
    {Qt::Key_F, kShift, &W::View<ToggleFastScroll>},
    {Qt::Key_F, kCtrl, &W::View<ToggleFastDrag>},

    // The project and its windows
    {Qt::Key_F1, kPlain, &W::MapperHelp},
    {Qt::Key_F2, kPlain, &W::SpeedButtonSaveClick},
    {Qt::Key_F3, kPlain, &W::SpeedButtonSaveClick},
    {Qt::Key_F9, kPlain, &W::SpeedButtonToolsClick},
    {Qt::Key_F10, kPlain, &W::SpeedButtonChecksClick},
    {Qt::Key_I, kPlain, &W::SpeedButtonINFClick},
    {Qt::Key_I, kShift, &W::SpeedButtonGOLClick},
    {Qt::Key_Q, kPlain, &W::SpeedButtonQueryClick},
    {Qt::Key_C, kAlt, &W::SpeedButtonStatClick},

    // Editing
    {Qt::Key_Insert, kPlain, &W::InsertItem},
    {Qt::Key_Delete, kPlain, &W::DeleteItem},
    {Qt::Key_A, kPlain, &W::AdjoinKey},
    {Qt::Key_A, kAlt, &W::UnAdjoinKey},
    {Qt::Key_E, kPlain, &W::ExtrudeCurrentWall},
    {Qt::Key_C, kCtrl, &W::CloseCurrentSector},
    {Qt::Key_D, kPlain, &W::OpenDeformationTools},
    {Qt::Key_D, kAlt, &W::OpenFlippingTools},
    {Qt::Key_K, kPlain, &W::OpenPolygonToolAtCursor},

    // Stitching and distribution
    {Qt::Key_F4, kPlain, &W::StitchBothWays},
    {Qt::Key_F5, kPlain, &W::Stitch<StitchHorizontalFromStart, kMid>},
    {Qt::Key_F5, kShift, &W::Stitch<StitchHorizontalFromStart, kAllTextures>},
    {Qt::Key_F5, kCtrl, &W::Stitch<StitchHorizontalFromStart, kBot>},
    {Qt::Key_F5, kAlt, &W::Stitch<StitchHorizontalFromStart, kTop>},
    {Qt::Key_F6, kPlain, &W::Stitch<StitchHorizontalToEnd, kMid>},
    {Qt::Key_F6, kShift, &W::Stitch<StitchHorizontalToEnd, kAllTextures>},
    {Qt::Key_F6, kCtrl, &W::Stitch<StitchHorizontalToEnd, kBot>},
    {Qt::Key_F6, kAlt, &W::Stitch<StitchHorizontalToEnd, kTop>},
    {Qt::Key_F7, kPlain, &W::Stitch<StitchVertical, kMid>},
    {Qt::Key_F7, kShift, &W::Stitch<StitchVertical, kAllTextures>},
    {Qt::Key_F7, kCtrl, &W::Stitch<StitchVertical, kBot>},
    {Qt::Key_F7, kAlt, &W::Stitch<StitchVertical, kTop>},
    {Qt::Key_F8, kPlain, &W::Distribute<DistributedValues{.floors = true, .ceilings = true}>},
    {Qt::Key_F8, kShift, &W::Distribute<DistributedValues{.ambient = true}>},
    {Qt::Key_F8, kCtrl, &W::Distribute<DistributedValues{.ceilings = true}>},
    {Qt::Key_F8, kAlt, &W::Distribute<DistributedValues{.floors = true}>},
};

// The modifiers that tell commands apart. Meta is in no row, so holding it keeps every command
// from matching. The keypad flag is left out, which lets the keypad's arrows work like the plain
// ones.
constexpr Qt::KeyboardModifiers kHeldKeys = kShift | kCtrl | kAlt | Qt::MetaModifier;

// The letter keys by their X11 and Wayland key code, with a blank for each other key between them.
constexpr std::string_view kLetterKeys = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
// The code of Q, the first letter in the string above. A stands at index 14 there, which gives
// code 38, so the blanks must keep their exact number.
constexpr quint32 kFirstLetterKeyCode = 24;

// Under a layout such as Greek or Russian a key stands for the Latin letter that is printed beside the one it types.
int KeyOf(const QKeyEvent& event) {
    // Qt gives a printable key its Unicode value and starts the special keys at Key_Escape. What
    // lies between Latin-1 and there is a letter or sign of another script; Latin letters and keys
    // such as F5 keep their own value.
    const bool types_another_script = event.key() > Qt::Key_ydiaeresis && event.key() < Qt::Key_Escape;
    // The subtraction is unsigned, so a code below 24 wraps to a huge number and fails the size
    // test that follows. With a Russian layout the key with code 38 gives 38 - 24 = 14, which is
    // A.
    const quint32 place = event.nativeScanCode() - kFirstLetterKeyCode;
    const bool is_letter_key = place < kLetterKeys.size() && kLetterKeys[place] != ' ';
    return types_another_script && is_letter_key ? kLetterKeys[place] : event.key();
}

bool Matches(const KeyCommand& command, int key, Qt::KeyboardModifiers modifiers) {
    // The mask adds the command's own modifier to the held keys, so the keypad flag is tested only
    // for keypad rows. The 0 of the main row has no such flag and fails the row for Key_0, while a
    // keypad arrow passes a plain row because its flag is masked away.
    return key == command.key && (modifiers & (kHeldKeys | command.modifier)) == command.modifier;
}

}  // namespace

void TMapWindow::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored here and on release, so a key held down gives one command, when it is
    // let go. Assigning through the index also overwrites a note left by a release that never
    // came.
    if (!event->isAutoRepeat()) keys_down_[KeyOf(*event)] = event->modifiers();
}

// A key that went down in another window, like the Enter that closed a dialog, is no command.
void TMapWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    // The note is taken out before the level is checked, so a key pressed without a level does not
    // linger until one is loaded.
    const auto pressed = keys_down_.extract(KeyOf(*event));
    if (!pressed || !workspace_.level.LevelLoaded) return;

    // A quick hand lifts Alt before A, and still does not mean the opposite command.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & kHeldKeys ? event->modifiers() : pressed.mapped();
    // Modifiers still held at the release win over those of the press. If Alt+A is pressed and Alt
    // is lifted first, the release carries none, the noted Alt is used, and the row for
    // UnAdjoinKey matches instead of AdjoinKey.
    for (const KeyCommand& command : kKeyCommands) {
        if (Matches(command, pressed.key(), modifiers)) return Command(this, command.run)();
    }
}

void TMapWindow::focusOutEvent(QFocusEvent*) {
    // The release of a key still down may now go to another window. Its note would otherwise stay
    // here and let a later release, whose press happened elsewhere, pass for a command.
    keys_down_.clear();
}

}  // namespace df::kelvor
