/*
 * Converts between byte strings and QString: game text as Latin-1, paths in the file system's
 * encoding, and messages as UTF-8 where they are valid UTF-8, else as Latin-1.
 */
#include "common/desktop/qt_text.h"

#include <QFile>
#include <QStringDecoder>

namespace df {

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), std::ssize(text));
}

QStringList FromLatin1(const Lines& lines) {
    QStringList texts;
    texts.reserve(std::ssize(lines));
    for (const std::string& line : lines) texts.append(FromLatin1(line));
    return texts;
}

std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

QString FromPath(const Path& path) {
    return QFile::decodeName(path.c_str());
}

Path ToPath(const QString& text) {
    return PathFromText(QFile::encodeName(text).toStdString());
}

QString FromMessage(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), std::ssize(text)));
    // A lone byte E9 is not valid UTF-8, so a text with one is read again as Latin-1, where it is
    // a letter.
    return utf8.hasError() ? FromLatin1(text) : decoded;
}

}  // namespace df
