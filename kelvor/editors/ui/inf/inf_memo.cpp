/*
 * A plain text editor that turns some Ctrl keys into typed INF keywords or into signals for its
 * window, and tells the window when the user moves on to another control. The window can then
 * correct single lines in place instead of setting the whole text again.
 */
#include "kelvor/editors/ui/inf/inf_memo.h"

#include <QTextBlock>

#include <algorithm>

#include "common/base/numbers.h"
#include "common/desktop/qt_text.h"

namespace df::kelvor {
namespace {

struct QuickKey {
    int key;
    const char* text;
};

constexpr QuickKey kQuickKeys[] = {
    {Qt::Key_A, "\n        adjoin: "}, {Qt::Key_D, "done"},      {Qt::Key_G, "goto_stop "},
    {Qt::Key_M, "        message: "},  {Qt::Key_N, "next_stop"}, {Qt::Key_P, "prev_stop"},
    {Qt::Key_S, "\n      stop: "},
};

}  // namespace

InfMemo::InfMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void InfMemo::CorrectLines(const Lines& lines) {
    // Stops at the shorter of the two, so surplus lines on either side are left alone.
    for (int number = 0; number < std::min(CountOf(lines), blockCount()); ++number) {
        QTextCursor line(document()->findBlockByNumber(number));
        if (ToLatin1(line.block().text()) == lines[number]) continue;
        // The selection spans the text of the line without its break, and inserting replaces it.
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        line.insertText(FromLatin1(lines[number]));
    }
}

void InfMemo::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, which is masked out so that Ctrl works with
    // both Enter keys.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        const QuickKey* quick = std::ranges::find(kQuickKeys, event->key(), &QuickKey::key);
        // Returning here keeps the key from the base class, so Ctrl+A types "adjoin" and does not
        // select all.
        if (quick != std::end(kQuickKeys)) return insertPlainText(quick->text);
        if (event->key() == Qt::Key_K) return emit KeywordsWanted();
        if (enter) return emit TemplateWanted();
    }
    // Shift+Enter would give a break that the document does not count as the end of a line.
    if (enter) event->setModifiers(Qt::NoModifier);
    QPlainTextEdit::keyPressEvent(event);
}

void InfMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // Switching to another window or opening a popup is not leaving the memo.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) emit Left();
}

}  // namespace df::kelvor
