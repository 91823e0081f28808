#pragma once

#include <QElapsedTimer>
#include <QProgressBar>

#include <algorithm>

#include "common/base/progress.h"
#include "common/desktop/cursors.h"

namespace df::kelvor {

// One operation shown on a progress bar, under the wait cursor. The bar is empty again afterwards.
class Gauge : public Progress {
public:
    explicit Gauge(QProgressBar& bar) : bar_(bar) { since_repaint_.start(); }
    ~Gauge() override { bar_.setValue(0); }

    void Step(std::string_view, int items) override {
        done_ = 0;
        bar_.setMaximum(std::max(items, 1));
    }

    void Advance() override {
        constexpr int kRepaintMs = 50;
        ++done_;
        if (!since_repaint_.hasExpired(kRepaintMs)) return;
        bar_.setValue(done_);
        since_repaint_.restart();
    }

private:
    QProgressBar& bar_;
    WaitCursor cursor_;
    QElapsedTimer since_repaint_;
    int done_ = 0;
};

}  // namespace df::kelvor
