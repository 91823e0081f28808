#pragma once

#include <QPlainTextEdit>

#include "common/base/text.h"

namespace df::kelvor {

// The text of the INF entry on view, with the Ctrl keys that type the common keywords.
class InfMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit InfMemo(QWidget* parent);

    // Rewrites the lines that differ, and leaves caret, selection and undo history as they are.
    void CorrectLines(const Lines& lines);

signals:
    // The focus went to another control of the window.
    void Left();
    void TemplateWanted();
    void KeywordsWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace df::kelvor
