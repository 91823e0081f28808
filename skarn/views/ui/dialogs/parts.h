#pragma once

#include <QAbstractSpinBox>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QGroupBox;

// What the dialogs of the map are put together from.
namespace df::skarn {

// An edit field with arrows. The arrows keep within the range, but anything can be typed: the dialog judges that.
class SpinField : public QAbstractSpinBox {
public:
    SpinField(int value, int lowest, int highest);

    QLineEdit* Field() const { return lineEdit(); }

    void stepBy(int steps) override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    int lowest_;
    int highest_;
};

// The controls one below another, in a titled frame.
QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> controls);

// The field with its label before it.
QWidget* Labelled(const QString& label, QWidget* field);

QCheckBox* SnapBox();

// Lays a dialog out: rows of controls, and the buttons at their right.
void Arrange(QWidget* dialog, std::initializer_list<std::initializer_list<QWidget*>> rows, QBoxLayout* buttons);

}  // namespace df::skarn
