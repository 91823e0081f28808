#pragma once

#include "kelvor/toolkit/ui/labs/lab.h"

namespace df::kelvor {

class PointEdit;

// Reads and writes a DELT's offsets.
class DeltLab : public Lab {
public:
    DeltLab();

private:
    void Prepare() override;
    void GetClick();

    PointEdit* offsets_;
    QWidget* group_;
};

// Reads and writes an FME's insertion point and its flip flag.
class FmeLab : public Lab {
public:
    FmeLab();

private:
    void Prepare() override;
    void GetClick();
    void SetFlip(bool flip);

    PointEdit* insertion_;
    QWidgetList groups_;
};

}  // namespace df::kelvor
