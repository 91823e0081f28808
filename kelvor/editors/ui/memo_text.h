#pragma once

#include <QPlainTextEdit>

#include "common/desktop/qt_text.h"

namespace df::kelvor {

// Every byte comes back as it went in, which toPlainText does not promise for the no-break space.
inline Lines MemoLines(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    return SplitLines(ToLatin1(text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n')));
}

// The memo counts as not modified afterwards.
inline void SetMemoLines(QPlainTextEdit& memo, const Lines& lines) {
    memo.setPlainText(FromLatin1(lines).join('\n'));
    memo.document()->setModified(false);
}

}  // namespace df::kelvor
