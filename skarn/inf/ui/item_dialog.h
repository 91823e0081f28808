#pragma once

#include "skarn/document/document.h"
#include "skarn/document/ui/dialogs.h"

class QComboBox;
class QLineEdit;

namespace df::skarn {

class NameCombo;

// Sets what an INF item belongs to: the level, a sector or a wall. Only OK changes the item.
class CInfEditDlg : public Dialog {
public:
    CInfEditDlg(Document& document, CInfItem& item, QWidget* parent);

private:
    void OnSelChangeKind();
    void OnSelection();
    void OnOK() override;

    Document& m_pDoc;
    CInfItem& m_pItem;
    QComboBox* kind_;
    NameCombo* sector_;
    QLineEdit* wall_;
    QPushButton* selection_;
};

}  // namespace df::skarn
