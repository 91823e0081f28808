/*
 * Lays out what the tabs share: a read-only row with the file's name, and below it a column that
 * derived constructors fill. Enter hands over a new file.
 */
#include "kelvor/toolkit/ui/labs/lab.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "kelvor/toolkit/ui/controls/parts.h"

namespace df::kelvor {

Lab::Lab(const Subject& subject)
    : subject_(subject), name_field_(Named<QLineEdit>(subject.field_name)), column_(new QVBoxLayout(this)) {
    name_field_->setReadOnly(true);
    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel(subject.label, name_field_));
    row->addWidget(name_field_, 1);
    column_->addLayout(row);
}

void Lab::Enter(const std::optional<Path>& file) {
    // No file is kept as an empty path, the form Prepare tests for. It must be set before Prepare,
    // which reads File().
    file_ = file.value_or(Path());
    name_field_->setText(file ? FromPath(*file) : subject_.invitation);
    Prepare();
}

QWidget* Lab::NewGroup(const QString& title, const QWidgetList& controls) {
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    for (QWidget* control : controls) row->addWidget(control);
    // Takes up the spare width, so the controls stay together on the left.
    row->addStretch();
    return group;
}

void SayNotImplemented(QWidget* owner) {
    MessageBoxes(owner).Inform({}, "Not Implemented Yet !");
}

}  // namespace df::kelvor
