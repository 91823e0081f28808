#pragma once

#include "skarn/document/document.h"
#include "skarn/perspective/scene.h"

namespace df::skarn {

// The selected sectors, else those of the layers on view: the walls and the floor of each one's first loop, and the
// objects that are assigned to it. A selection of one wall gives that wall alone. Ceilings and openings are not
// drawn, nor is anything whose resource or whose vertices are missing.
Scene BuildLevelScene(const Document& document, const Selection& selection, TextureCache& textures);

}  // namespace df::skarn
