#pragma once

#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

// The commands that change the walls and vertices of one sector. Each asks as the settings say, and returns whether it
// changed the level; a wall or vertex that does not exist changes nothing.
namespace df::kelvor {

// A new room behind the wall, a quarter as deep as the wall is long.
bool ExtrudeWall(Workspace& workspace, SectorItem wall, Prompter& prompter);

// At its middle, together with its mirror. The first half takes the wall's number.
bool SplitWall(Workspace& workspace, SectorItem wall, Prompter& prompter);

// With its right vertex; the next wall takes over its place. Where that would leave fewer than three walls, the whole
// gap or sector is offered for deletion.
bool DeleteWall(Workspace& workspace, SectorItem wall, Prompter& prompter);

// Splits the wall that begins at the vertex.
bool InsertVertex(Workspace& workspace, SectorItem vertex, Prompter& prompter);

// Deletes the wall that ends at the vertex.
bool DeleteVertex(Workspace& workspace, SectorItem vertex, Prompter& prompter);

// Adds the wall that an open chain of walls lacks.
bool CloseSector(Level& level, int sector, Prompter& prompter);

}  // namespace df::kelvor
