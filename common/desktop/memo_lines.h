#pragma once

#include <QPlainTextEdit>

#include "common/desktop/qt_text.h"

namespace df {

// The text of a memo, byte for byte and with CR LF: toPlainText would turn the character 160 into a blank.
inline std::string MemoText(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    return ToLatin1(text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n"));
}

inline Lines MemoLines(const QPlainTextEdit& memo) {
    const std::string text = MemoText(memo);
    return text.empty() ? Lines() : SplitLines(text + "\r\n");
}

}  // namespace df
