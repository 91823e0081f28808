/*
 * Makes the small controls that windows share, so that their hints, frames and fonts are set in
 * one place; arranging them is left to the caller. The sunken panels come from one template,
 * either as a plain label or as a CutPanel, which shortens what it paints and keeps text() whole.
 * A status bar also becomes the place where its window's hints are shown.
 */
#include "kelvor/toolkit/ui/controls/parts.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>

#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "common/desktop/qt_text.h"
#include "kelvor/workspace/ui/time_panel.h"

namespace df::kelvor {

QToolButton* NewToolButton(const QString& name, const QString& icon, const QString& hint) {
    auto* button = Named<QToolButton>(name);
    button->setIcon(Icon(icon));
    button->setIconSize({22, 22});
    button->setAutoRaise(true);
    // A click then leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint);
    return button;
}

QPushButton* NewButton(const QString& name, const QString& caption, const QString& hint) {
    auto* button = Named<QPushButton>(name, caption);
    // Push buttons in a dialog are otherwise auto-default, and Enter could press one of them.
    button->setAutoDefault(false);
    SetHint(button, hint);
    return button;
}

namespace {

template <typename Panel, typename... Arguments>
Panel* NewSunken(const QString& name, const QString& hint, Arguments... arguments) {
    auto* panel = Named<Panel>(name, arguments...);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label guesses the format by default and could take a name with "<b>" in it for markup.
    panel->setTextFormat(Qt::PlainText);
    // Replaces the label's own minimum, which is as wide as its text, so a long path does not stop
    // the window from being made narrow.
    panel->setMinimumWidth(50);
    SetHint(panel, hint);
    return panel;
}

}  // namespace

QLabel* NewPanel(const QString& name, const QString& hint) {
    return NewSunken<QLabel>(name, hint);
}

CutPanel::CutPanel(Qt::TextElideMode cut_side) : cut_side_(cut_side) {}

QString CutPanel::ShownText() const {
    // Worked out anew at each call, so the cut follows the width of the panel and the font.
    return fontMetrics().elidedText(text(), cut_side_, TextArea().width());
}

void CutPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

// Where a label puts its text: inside its margin, and half an "x" from the frame on the side it is aligned to.
QRect CutPanel::TextArea() const {
    QRect area = contentsRect().marginsRemoved({margin(), margin(), margin(), margin()});
    // An indent of 4 moves the text by 4 pixels. The default of -1 means half an "x" when there is
    // a frame, and nothing otherwise.
    const int inset = indent() >= 0 ? indent() : frameWidth() > 0 ? fontMetrics().horizontalAdvance('x') / 2 : 0;
    // Swaps left and right for a right-to-left layout, so the inset falls on the side where the
    // text stands. Centered text gets none.
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    if (aligned & Qt::AlignLeft) area.setLeft(area.left() + inset);
    if (aligned & Qt::AlignRight) area.setRight(area.right() - inset);
    return area;
}

// Cut on the left, because the end of a path tells more than its start.
CutPanel* NewPathPanel(const QString& name, const QString& hint) {
    return NewSunken<CutPanel>(name, hint, Qt::ElideLeft);
}

CutPanel* NewNamePanel(const QString& name, const QString& hint) {
    return NewSunken<CutPanel>(name, hint, Qt::ElideRight);
}

QPlainTextEdit* NewMemo(const QString& name) {
    auto* memo = Named<QPlainTextEdit>(name);
    memo->setReadOnly(true);
    memo->setFont(FixedFont());
    // Tab moves on to the next control, so the keyboard does not get stuck in the memo.
    memo->setTabChangesFocus(true);
    return memo;
}

void ShowLines(QPlainTextEdit& memo, const Lines& lines) {
    QStringList texts;
    for (const std::string& line : lines) texts.append(FromMessage(line));
    memo.setPlainText(texts.join('\n'));
}

QSpinBox* NewContrastEdit(Settings& settings, const QString& hint) {
    auto* edit = Named<QSpinBox>("SEcontrast");
    edit->setRange(1, 9);
    edit->setValue(settings.VGAMultiplier);
    SetHint(edit, hint);
    // Connected after the first value is set: a setting of 12 shows as 9 but is not overwritten
    // until the value changes. The settings must outlive the edit.
    QObject::connect(edit, &QSpinBox::valueChanged, edit, [&settings](int value) { settings.VGAMultiplier = value; });
    return edit;
}

QLabel* NewLabel(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption);
    // A mnemonic in the caption, as in "&Name", moves the focus to the control.
    label->setBuddy(control);
    return label;
}

QLayout* NewStatusBar(QWidget* window, const QString& name, const QString& clock_name) {
    QLabel* status_line = NewPanel(name);
    ShowHintsIn(window, status_line);
    auto* clock = Named<TTimePanel>(clock_name);
    SetHint(clock, "Current Time");

    auto* bar = new QHBoxLayout;
    // The status line takes all the spare width, and the clock keeps its own.
    bar->addWidget(status_line, 1);
    bar->addWidget(clock);
    return bar;
}

}  // namespace df::kelvor
