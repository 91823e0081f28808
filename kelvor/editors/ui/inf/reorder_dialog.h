#pragma once

#include <QDialog>

#include <vector>

#include "kelvor/editors/inf/inf_text.h"

namespace df::kelvor {

class OrderList;

// Puts the entries of an INF file into a new order, by buttons or by dragging. The header stays first.
class TINFReorder : public QDialog {
public:
    TINFReorder(QWidget* owner, const std::vector<InfEntry>& entries);

    // The entries' old numbers in the new order.
    std::vector<int> Order() const;

private:
    OrderList* LBOrderItems;
};

}  // namespace df::kelvor
