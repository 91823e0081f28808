#pragma once

#include <QDialog>

#include <functional>

namespace df::kelvor {

// Steps through the logic sequences that an object offers. The caller shows each one; the last stays.
class TOBSeqPicker : public QDialog {
public:
    TOBSeqPicker(QWidget* owner, int count, const std::function<void(int)>& load_sequence);
};

}  // namespace df::kelvor
