#pragma once

#include "kelvor/level/edit_state.h"

namespace df::kelvor {

// The values of the setting BackupMethod. Any other makes no backup.
inline constexpr int kNumberedBackups = 0;
inline constexpr int kOneBackupPerSession = 1;

// Copies those of the project's files that exist into its backup folder. Throws at the first copy that fails.
void BackUpProject(EditState& edit, int method);

}  // namespace df::kelvor
