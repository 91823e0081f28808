/*
 * Puts the program into the user's desktop, as a menu group with its help pages and as a handler
 * for its file types. Both ways start from ProgramEntry and then set the group or the file type
 * before InstallMenuEntry gets the entry. The ids are fixed, so a repeated call names the same
 * entries again.
 */
#include "kelvor/mapper/ui/dialogs/shell_integration.h"

#include "common/desktop/desktop_entries.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {
namespace {

constexpr char kGroup[] = "KELVOR";

MenuEntry ProgramEntry(const Path& program_dir, const QString& id) {
    return {.id = id, .name = "KELVOR", .command = {FromPath(program_dir / "kelvor")}, .icon = "kelvor"};
}

// Each type has an entry of its own outside the menu, so that one association leaves the others as they are.
void Associate(const Path& program_dir, const FileType& type) {
    // For the extension gob the id is kelvor-gob, which keeps it apart from the plain kelvor of
    // CreateProgramGroup.
    MenuEntry entry = ProgramEntry(program_dir, "kelvor-" + type.extension);
    entry.mime_types = {type.mime_type};
    // The entry comes first because the association refers to it by its id.
    InstallMenuEntry(entry);
    AssociateFileType(type, entry.id);
}

void InstallHelpEntry(const QString& id, const QString& name, const Path& topic) {
    // xdg-open hands the page to the program the user prefers for such files, so no browser is
    // named here.
    InstallMenuEntry(
        {.id = id, .name = name, .group = kGroup, .command = {"xdg-open", FromPath(topic)}, .icon = "help"});
}

}  // namespace

void AssociateProjectFiles(const Path& program_dir) {
    Associate(program_dir, {"application/x-kelvor-project", "KELVOR Project Files", "kvp"});
}

void AssociateGOBFiles(const Path& program_dir) {
    Associate(program_dir, {"application/x-dark-forces-gob", "Dark Forces GOB Files", "gob"});
}

void AssociateLFDFiles(const Path& program_dir) {
    Associate(program_dir, {"application/x-dark-forces-lfd", "Dark Forces LFD Files", "lfd"});
}

void CreateProgramGroup(const Path& program_dir) {
    MenuEntry program = ProgramEntry(program_dir, "kelvor");
    program.group = kGroup;
    InstallMenuEntry(program);
    const Path help = program_dir / "help" / "kelvor";
    InstallHelpEntry("kelvor-help", "KELVOR Help", help / "index.html");
    InstallHelpEntry("kelvor-formats", "Dark Forces Format Notes 1.0", help / "fmtguide.html");
}

}  // namespace df::kelvor
