/*
 * A label of fixed width that shows a value, turns its text red while a switch is on, and reports
 * left clicks.
 */
#include "kelvor/mapper/ui/status_panel.h"

#include <QMouseEvent>

#include <utility>

namespace df::kelvor {
namespace {

constexpr int kPadding = 6;

}  // namespace

StatusPanel::StatusPanel(const QString& widest_text, QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    // Measured once in the font of this moment, so texts that change later do not shift the
    // neighbouring panels.
    setFixedWidth(fontMetrics().horizontalAdvance(widest_text) + kPadding);
}

void StatusPanel::Show(const QString& text, bool red) {
    setText(text);
    // The palette is touched only when the colour flips. A fresh palette without the red entry
    // brings back the inherited text colour.
    if (std::exchange(red_, red) == red) return;
    QPalette colours;
    if (red) colours.setColor(QPalette::WindowText, Qt::red);
    setPalette(colours);
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the panel cancels the click. The release arrives here because the panel
    // accepts the press.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Clicked();
}

}  // namespace df::kelvor
