#pragma once

#include "common/base/prompter.h"
#include "kelvor/workspace/workspace.h"

// Copying and deleting sectors and objects. The commands work on the current item together with its multiselection,
// ask as the settings say, and return whether they changed the level.
namespace df::kelvor {

// The copies lie on their sources. The last becomes current, and several become the multiselection.
bool InsertSectors(Workspace& workspace, Prompter& prompter);
bool InsertObjects(Workspace& workspace, Prompter& prompter);

// The last sector and the last object of a level are never deleted.
bool DeleteSectors(Workspace& workspace, Prompter& prompter);
bool DeleteObjects(Workspace& workspace, Prompter& prompter);

// That one, without a question. Its objects stay, in no sector.
bool DeleteSector(Workspace& workspace, int sector, Prompter& prompter);

}  // namespace df::kelvor
