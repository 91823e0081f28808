#pragma once

#include <QStringList>

// Entries in the user's own menu and file type database. Both functions throw when a file cannot be written.
namespace df {

struct MenuEntry {
    QString id;              // unique among all programs, as "kelvor-help"
    QString name;            // as the menu shows it
    QString group;           // the submenu; none keeps the entry out of the menu
    QStringList command;     // the program and its arguments
    QString icon;            // a name for Icon()
    QStringList mime_types;  // the kinds of file that it opens, each passed as a further argument
};

void InstallMenuEntry(const MenuEntry& entry);

struct FileType {
    QString mime_type;  // as "application/x-kelvor-project"
    QString description;
    QString extension;  // without its dot
};

// Declares the type and makes the menu entry with that id its default program.
void AssociateFileType(const FileType& type, const QString& entry_id);

}  // namespace df
