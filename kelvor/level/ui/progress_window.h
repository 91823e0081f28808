#pragma once

#include <QElapsedTimer>
#include <QFrame>

#include "common/base/progress.h"

class QLabel;
class QProgressBar;

namespace df::kelvor {

// The window through which long operations report, with the wait cursor. It repaints without taking input, and
// only appears once a job has lasted long enough to be seen. Jobs may nest.
class TProgressWindow : public QFrame, public Progress {
    Q_OBJECT

public:
    explicit TProgressWindow(QWidget* owner = nullptr);

    void Begin(std::string_view title) override;
    void Step(std::string_view text, int items) override;
    void Advance() override;
    void End() override;

private:
    void RepaintWhenDue();

    QLabel* Progress1;
    QProgressBar* Gauge;
    QLabel* Progress2;
    QElapsedTimer since_repaint_;
    int open_jobs_ = 0;
    int items_done_ = 0;
};

}  // namespace df::kelvor
