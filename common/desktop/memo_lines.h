#pragma once

#include <QPlainTextEdit>

#include "common/desktop/qt_text.h"

namespace df {

// The lines of a memo, byte for byte: toPlainText would turn the character 160 into a blank.
inline Lines MemoLines(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    if (text.isEmpty()) return {};
    text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    return SplitLines(ToLatin1(text + '\n'));
}

}  // namespace df
