#pragma once

#include <QLabel>
#include <QTimer>

namespace df::kelvor {

// The clock at the end of a status or tool bar. It runs from when it is first shown.
class TTimePanel : public QLabel {
    Q_OBJECT

public:
    explicit TTimePanel(QWidget* parent = nullptr);

    int Refresh() const { return timer_.interval(); }
    void SetRefresh(int milliseconds) { timer_.setInterval(milliseconds); }
    void SetShowSeconds(bool show);
    void SetHintIsDate(bool is_date);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowTime();

    QTimer timer_;
    bool show_seconds_ = false;
    bool hint_is_date_ = false;
};

}  // namespace df::kelvor
