/*
 * Splits a hint at its bar into tool tip and status text, and routes a window's status texts to a
 * label. Qt sends these as StatusTip events, which the filter installed by ShowHintsIn catches at
 * the window.
 */
#include "common/desktop/hints.h"

#include <QAction>
#include <QLabel>
#include <QStatusTipEvent>

namespace df {
namespace {

template <typename Control>
void SetBothParts(Control* control, const QString& hint) {
    // Without a bar the index is -1, so mid(0) below gives the whole text.
    const qsizetype bar = hint.indexOf('|');
    control->setToolTip((bar < 0 ? hint : hint.left(bar)).trimmed());
    control->setStatusTip(hint.mid(bar + 1).trimmed());
}

class StatusTipFilter : public QObject {
public:
    // The label owns the filter, which therefore cannot outlive the label it writes to.
    explicit StatusTipFilter(QLabel* label) : QObject(label), label_(label) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::StatusTip) return false;
        label_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }

private:
    QLabel* label_;
};

}  // namespace

void SetHint(QWidget* widget, const QString& hint) {
    SetBothParts(widget, hint);
}

void SetHint(QAction* action, const QString& hint) {
    SetBothParts(action, hint);
}

void ShowHintsIn(QWidget* window, QLabel* status_line) {
    // A long hint must not widen the window.
    status_line->setSizePolicy(QSizePolicy::Ignored, status_line->sizePolicy().verticalPolicy());
    status_line->setTextFormat(Qt::PlainText);
    window->installEventFilter(new StatusTipFilter(status_line));
}

}  // namespace df
