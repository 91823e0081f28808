/*
 * Copies the files of a level and its project into the backup folder, under names whose extensions
 * carry the number or session mark. The state that records a backup changes only after the
 * copying, so an exception there leaves the number and the session flag as they were.
 */
#include "kelvor/mapper/project/backups.h"

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "kelvor/mapper/project/project.h"

namespace df::kelvor {
namespace {

constexpr int kLastBackupNumber = 99;

struct Original {
    Path file;
    std::string base_name;  // of its copies
    std::string kind;       // its extension, from which that of a copy is made
};

std::vector<Original> Originals(const EditState& edit) {
    std::vector<Original> originals;
    for (const std::string kind : {"LEV", "O", "INF", "GOL", "PAL", "CMP"}) {
        originals.push_back({LevelFile(edit, '.' + kind), edit.LevelName, kind});
    }
    originals.push_back({DescriptionFile(edit.ProjectFile), edit.ProjectFile.stem(), "TXT"});
    originals.push_back({edit.ProjectDir / "jedi.lvl", "jedi", "LVL"});
    originals.push_back({edit.ProjectDir / "text.msg", "text", "MSG"});
    return originals;
}

template <typename Function>
void CopyOriginals(const EditState& edit, Function extension_of) {
    for (const Original& original : Originals(edit)) {
        const std::optional<Path> file = FindFile(original.file);
        // A project need not have all of these files; absent ones are skipped.
        if (!file) continue;
        const std::string name = original.base_name + '.' + extension_of(original.kind);
        CopyDataFile(*file, ResolveNoCase(edit.ProjectDir / kBackupFolder / name));
    }
}

}  // namespace

void BackUpProject(EditState& edit, int method) {
    if (method == kNumberedBackups) {
        // Counts from 0 to 99 and then starts over, which keeps two digits enough. A number
        // outside that range also leads to 0.
        const int number = edit.BackupNum >= 0 && edit.BackupNum < kLastBackupNumber ? edit.BackupNum + 1 : 0;
        // Number 7 turns LEV into L07 and O into O07.
        CopyOriginals(edit, [&](const std::string& kind) { return kind.front() + ZeroFilled(number, 2); });
        IniFile::Update(edit.ProjectFile,
                        [&](IniFile& project) { project.WriteInteger(kProjectSection, "BACKUPNUM", number); });
        edit.BackupNum = number;
    } else if (method == kOneBackupPerSession && !edit.SessionBackupDone) {
        // LEV becomes ~LE, and the single letter O becomes ~O.
        CopyOriginals(edit, [](const std::string& kind) { return '~' + kind.substr(0, 2); });
        edit.SessionBackupDone = true;
    }
}

}  // namespace df::kelvor
