#pragma once

#include <QDialog>

namespace df::skarn {

class CAboutDlg : public QDialog {
public:
    // At start-up the box has no button, and closes itself.
    enum Occasion { kOnRequest, kStartUp };

    CAboutDlg(Occasion occasion, QWidget* parent);
};

}  // namespace df::skarn
