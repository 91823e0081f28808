#pragma once

#include <QDialog>

#include "kelvor/level/level.h"

class QLineEdit;

namespace df::kelvor {

// Edits the header values of the LEV and O files. OK puts them into the level.
class TLevelEditorWindow : public QDialog {
public:
    TLevelEditorWindow(Level& level, QWidget* owner);

private:
    QLineEdit* TextField(const QString& name, std::string& value);
    QLineEdit* ParallaxField(const QString& name, Real48& value);
};

}  // namespace df::kelvor
