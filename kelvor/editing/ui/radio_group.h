#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "common/desktop/controls.h"

namespace df::kelvor {

// A box of radio buttons, numbered from 0. Each is named after the box and its number.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int chosen) : QGroupBox(caption) {
        setObjectName(name);
        auto* layout = new QVBoxLayout(this);
        for (int number = 0; const QString& item : items) {
            auto* button = Named<QRadioButton>(name + QString::number(number), item);
            button->setChecked(number == chosen);
            buttons_->addButton(button, number++);
            layout->addWidget(button);
        }
    }

    int Chosen() const { return buttons_->checkedId(); }
    const QButtonGroup* Buttons() const { return buttons_; }

private:
    QButtonGroup* buttons_ = new QButtonGroup(this);
};

}  // namespace df::kelvor
