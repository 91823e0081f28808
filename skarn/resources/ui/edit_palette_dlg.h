#pragma once

#include "common/formats/palette.h"
#include "skarn/document/ui/dialogs.h"

namespace df::skarn {

// Changes one of the game's palettes in place, a colour at a time. The caller drops the palette after Cancel.
class CEditPaletteDlg : public Dialog {
public:
    CEditPaletteDlg(Palette& game_palette, QWidget* parent);
};

}  // namespace df::skarn
