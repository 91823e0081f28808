/*
 * Supplies the building blocks of the map dialogs. Controls are created without a parent, wrapped
 * by Group or Labelled, and handed to Arrange, whose layouts make them children of the dialog,
 * which then owns them. Arrange therefore comes last, once all controls exist.
 */
#include "skarn/views/ui/dialogs/parts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "skarn/document/ui/fields.h"

namespace df::skarn {

SpinField::SpinField(int value, int lowest, int highest) : lowest_(lowest), highest_(highest) {
    ShowInt(Field(), value);
}

void SpinField::stepBy(int steps) {
    // The text is the only value there is, so each step starts from what was typed. In a range of
    // 1 to 10, a typed 25 stepped down becomes 24 and is clamped to 10.
    ShowInt(Field(), RoundClamped(LeadingReal(ReadText(Field())) + steps, lowest_, highest_));
}

QSize SpinField::sizeHint() const {
    // The base class does not know how long the numbers get, so room for seven digits is added.
    return QAbstractSpinBox::sizeHint() + QSize(fontMetrics().horizontalAdvance("0000000"), 0);
}

QGroupBox* Group(const QString& title, std::initializer_list<QWidget*> controls) {
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls) column->addWidget(control);
    return group;
}

QWidget* Labelled(const QString& label, QWidget* field) {
    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    auto* text = new QLabel(label);
    row->setContentsMargins({});
    row->addWidget(text);
    row->addWidget(field, 1);
    // Lets a shortcut letter in the label move the focus to the field.
    text->setBuddy(field);
    return both;
}

QCheckBox* SnapBox() {
    return Named<QCheckBox>("m_bSnap", "Snap vertices to grid");
}

void Arrange(QWidget* dialog, std::initializer_list<std::initializer_list<QWidget*>> rows, QBoxLayout* buttons) {
    auto* whole = new QHBoxLayout(dialog);
    auto* column = new QVBoxLayout;
    whole->addLayout(column, 1);
    for (const auto& controls : rows) {
        auto* row = new QHBoxLayout;
        column->addLayout(row);
        for (QWidget* control : controls) row->addWidget(control, 1);
    }
    whole->addLayout(buttons);

    // The buttons were the dialog's first children, but the keyboard is to come to them last.
    std::vector<QWidget*> order;
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // A control with a focus proxy passes the focus on, as the line edit inside a spin box
        // does, and would be a second stop for the same field.
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->focusProxy() == nullptr) order.push_back(control);
    }
    // Children in the order OK, Cancel, width, snap become width, snap, OK, Cancel; a stable
    // partition keeps the order within both parts.
    std::ranges::stable_partition(order, [&](const QWidget* control) { return buttons->indexOf(control) < 0; });
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // Needs at least one control that takes the Tab key.
    order.front()->setFocus();
}

}  // namespace df::skarn
