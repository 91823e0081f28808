/*
 * Steps through the numbers from 1 to count and passes each new one to a callback, which runs
 * first while the dialog is still being built.
 */
#include "kelvor/editors/ui/pickers/sequence_picker.h"

#include <QBoxLayout>
#include <QScreen>

#include "kelvor/editors/ui/spin_boxes.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {

TOBSeqPicker::TOBSeqPicker(QWidget* owner, int count, const std::function<void(int)>& load_sequence) : QDialog(owner) {
    setWindowTitle("OB Sequences");
    QSpinBox* spin = SteppedSpinBox("SeqSpin", {.lowest = 1, .highest = count, .value = 1}, this);
    spin->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    connect(spin, &QSpinBox::valueChanged, this, load_sequence);
    // The connection reports only later changes, so the first sequence is loaded by hand.
    load_sequence(spin->value());

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(spin);
    layout->addWidget(OkAndCancel(this, "OKBtn"));
    // Over the middle of its owner it would hide the sequence.
    move(screen()->availableGeometry().center() - QRect({}, sizeHint()).center());
}

}  // namespace df::kelvor
