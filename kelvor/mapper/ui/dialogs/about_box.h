/*
 * A dialog whose constructor builds its whole content.
 */
#pragma once

#include <QDialog>

namespace df::kelvor {

class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget* owner);
};

}  // namespace df::kelvor
