#pragma once

#include <QPlainTextEdit>

#include "common/desktop/memo_lines.h"

namespace df::kelvor {

// Without the empty line after a final line break, which is only where the caret waits.
inline Lines TypedLines(const QPlainTextEdit& memo) {
    return SplitLines(MemoText(memo));
}

// The memo counts as not modified afterwards.
inline void SetMemoLines(QPlainTextEdit& memo, const Lines& lines) {
    memo.setPlainText(FromLatin1(lines).join('\n'));
    memo.document()->setModified(false);
}

}  // namespace df::kelvor
