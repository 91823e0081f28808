/*
 * Loads an icon by name from the program's resources, logging a warning when it is absent.
 */
#include "common/desktop/icons.h"

#include <QFile>

namespace df {

QIcon Icon(const QString& name) {
    const QString file = ":/icons/" + name + ".svg";
    if (!QFile::exists(file)) qWarning("There is no icon named %s", qPrintable(name));
    return QIcon(file);
}

}  // namespace df
