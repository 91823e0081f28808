/*
 * Writes the files by which a freedesktop desktop learns of a program: its menu entry, icon,
 * submenu and file types. InstallMenuEntry writes the icon and any submenu files before the entry
 * that refers to them. AssociateFileType then ties a type to an entry by id alone and does not
 * check that the entry exists. All files go through Install, which creates missing folders first.
 */
#include "common/desktop/desktop_entries.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "common/base/files.h"
#include "common/base/ini_file.h"
#include "common/desktop/qt_text.h"

namespace df {
namespace {

void Install(const Path& file, const QByteArray& content) {
    CreateFolder(file.parent_path());
    ReplaceFile(file, content.toStdString());
}

// Quoted for the Exec key, whose escapes are themselves escaped as in every value of a desktop entry.
QString Quoted(QString argument) {
    // The replacement puts a backslash before each quote, backtick, dollar sign and backslash. The
    // next line doubles every backslash, so $ ends up as \\$. The line feed must come after the
    // doubling, or the backslash of its \n would be doubled as well.
    argument.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    return '"' + argument.replace('\\', "\\\\").replace('%', "%%").replace('\n', "\\n") + '"';
}

// The submenu gathers the entries of a category that is named after it.
QString InstallGroup(const QString& name) {
    // "My Tools" becomes "X-MyTools", which serves as category, menu name and file name; only the
    // Name key keeps the blank.
    const QString category = "X-" + QString(name).remove(' ');
    Install(UserDataFolder() / "desktop-directories" / ToPath(category + ".directory"),
            ("[Desktop Entry]\nType=Directory\nName=" + name + "\n").toUtf8());
    Install(UserConfigFolder() / "menus/applications-merged" / ToPath(category + ".menu"),
            QString("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" \"menu.dtd\">\n"
                    "<Menu><Name>Applications</Name><Menu><Name>%1</Name><Directory>%1.directory</Directory>"
                    "<Include><Category>%1</Category></Include></Menu></Menu>\n")
                .arg(category)
                .toUtf8());
    return category;
}

Path InstallIcon(const QString& name) {
    QFile picture(":/icons/" + name + ".svg");
    // The picture is a resource built into the program, so this fails when no icon has that name.
    if (!picture.open(QIODevice::ReadOnly)) throw EFOpenError(ToPath(picture.fileName()));
    Path file = UserDataFolder() / "icons" / ToPath("dark-forces-" + name + ".svg");
    Install(file, picture.readAll());
    return file;
}

}  // namespace

void InstallMenuEntry(const MenuEntry& entry) {
    QStringList command;
    for (const QString& argument : entry.command) command.append(Quoted(argument));
    // This is a field code that the desktop replaces with the opened file. It is added unquoted,
    // since Quoted would turn it into a literal "%%f".
    if (!entry.mime_types.isEmpty()) command.append("%f");

    QStringList lines = {"[Desktop Entry]", "Type=Application", "Name=" + entry.name, "Exec=" + command.join(' '),
                         "Icon=" + FromPath(InstallIcon(entry.icon))};
    // An entry without a group stays out of the menu but can still be the default program for a
    // file type.
    lines.append(entry.group.isEmpty() ? "NoDisplay=true" : "Categories=Game;" + InstallGroup(entry.group) + ";");
    if (!entry.mime_types.isEmpty()) lines.append("MimeType=" + entry.mime_types.join(';') + ";");
    Install(UserDataFolder() / "applications" / ToPath(entry.id + ".desktop"), (lines.join('\n') + '\n').toUtf8());
}

void AssociateFileType(const FileType& type, const QString& entry_id) {
    const Path database = UserDataFolder() / "mime";
    // A slash would start a subfolder, so "application/x-kelvor-project" is stored as
    // "application-x-kelvor-project.xml".
    Install(database / "packages" / ToPath(QString(type.mime_type).replace('/', '-') + ".xml"),
            QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                    "  <mime-type type=\"%1\"><comment>%2</comment><glob pattern=\"*.%3\"/></mime-type>\n"
                    "</mime-info>\n")
                .arg(type.mime_type, type.description.toHtmlEscaped(), type.extension.toLower())
                .toUtf8());

    const Path list = UserConfigFolder() / "mimeapps.list";
    // The user's list is loaded and changed, not written afresh, so that the defaults for other
    // types survive.
    IniFile defaults = IniFile::Load(list);
    defaults.WriteString("Default Applications", type.mime_type.toStdString(), entry_id.toStdString() + ".desktop");
    // IniFile ends its lines with CR LF, while this list is written with plain LF.
    Install(list, QByteArray::fromStdString(defaults.Text()).replace("\r\n", "\n"));

    // A machine without this tool has no desktop that would read the database.
    QProcess update;
    update.start("update-mime-database", {FromPath(database)});
    // The tool must run after the package file is written, because it builds the database from
    // that folder. Destroying a QProcess that still runs would kill it, hence the wait; the result
    // is ignored.
    update.waitForFinished();
}

}  // namespace df
