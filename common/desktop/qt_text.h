#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

#include "common/base/paths.h"
#include "common/base/text.h"

// The border between the bytes of the logic and the texts of the windows.
namespace df {

// Texts of the game's files: one byte a character.
QString FromLatin1(std::string_view text);
QStringList FromLatin1(const Lines& lines);
std::string ToLatin1(const QString& text);

// File names and paths, in the encoding of the file system.
QString FromPath(const Path& path);
Path ToPath(const QString& text);

// A message, which may quote either of the two.
QString FromMessage(std::string_view text);

}  // namespace df
