#pragma once

#include <QLabel>

namespace df::kelvor {

// A sunken panel of the main window's bars that shows a value and may be clicked.
class StatusPanel : public QLabel {
    Q_OBJECT

public:
    // It is as wide as that text, whatever it shows.
    StatusPanel(const QString& widest_text, QWidget* parent);

    // Red tells that the panel's switch is on.
    void Show(const QString& text, bool red = false);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool red_ = false;
};

}  // namespace df::kelvor
