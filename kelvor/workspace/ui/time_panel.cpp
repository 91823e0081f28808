/*
 * A label shows the time in the locale's short format and renews it by a timer that runs only
 * while the panel is visible. Both setters redraw at once, so a change doesn't wait for the next
 * tick.
 */
#include "kelvor/workspace/ui/time_panel.h"

#include <QDateTime>
#include <QLocale>

namespace df::kelvor {
namespace {

constexpr int kRefreshMs = 15'000;
constexpr int kRefreshWithSecondsMs = 333;

}  // namespace

TTimePanel::TTimePanel(QWidget* parent) : QLabel(parent) {
    setObjectName("TimePanel");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(50);
    connect(&timer_, &QTimer::timeout, this, &TTimePanel::ShowTime);
    SetShowSeconds(false);
}

void TTimePanel::SetShowSeconds(bool show) {
    show_seconds_ = show;
    // Setting the interval doesn't start a stopped timer, so this can be called before the panel
    // is shown.
    SetRefresh(show ? kRefreshWithSecondsMs : kRefreshMs);
    ShowTime();
}

void TTimePanel::SetHintIsDate(bool is_date) {
    hint_is_date_ = is_date;
    ShowTime();
}

void TTimePanel::showEvent(QShowEvent*) {
    // The text may be old after a time hidden, and the first tick is up to 15 seconds away.
    ShowTime();
    timer_.start();
}

void TTimePanel::hideEvent(QHideEvent*) {
    timer_.stop();
}

void TTimePanel::ShowTime() {
    // Locales differ in whether their short format has seconds.
    QString format = locale().timeFormat(QLocale::ShortFormat).remove(":ss");
    // Any seconds were removed above, so they can't appear twice: "HH:mm" becomes "HH:mm:ss".
    if (show_seconds_) format.replace("mm", "mm:ss");
    setText(locale().toString(QTime::currentTime(), format));
    // Set again at each tick, so the date moves on after midnight.
    if (hint_is_date_) setToolTip(locale().toString(QDate::currentDate()));
}

}  // namespace df::kelvor
