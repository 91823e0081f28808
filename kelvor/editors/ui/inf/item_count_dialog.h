#pragma once

#include <QDialog>

#include "kelvor/editors/ui/inf/inf_controls.h"

class QSpinBox;

namespace df::kelvor {

// Asks where the count on the INF header's items line is to come from.
class TNumITEMS : public QDialog {
public:
    enum class Source { kCounted, kReparsed, kGiven };

    explicit TNumITEMS(QWidget* owner);

    Source Chosen() const;
    int GivenCount() const;

private:
    RadioColumn RG_NumITEMS;
    QSpinBox* SENumITEMS;
};

}  // namespace df::kelvor
