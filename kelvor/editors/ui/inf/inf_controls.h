#pragma once

#include <QString>

#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QWidget;

// The controls that the INF editor and its dialogs have in common.
namespace df::kelvor {

// The panel `SP_Text`, which shows the hints of the window's controls.
QLabel* NewHintPanel(QWidget* window);

// A titled column of radio buttons, numbered from 0, of which the first is chosen.
struct RadioColumn {
    RadioColumn(const QString& name, const QString& title, std::initializer_list<const char*> captions,
                QWidget* parent);

    QGroupBox* box;
    QButtonGroup* buttons;
};

}  // namespace df::kelvor
