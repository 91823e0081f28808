#pragma once

#include <string>

#include "skarn/document/ui/dialogs.h"

class QComboBox;
class QTreeWidget;

namespace df::skarn {

// Offers the object catalogue by category.
class CSelectObjectDlg : public Dialog {
public:
    CSelectObjectDlg(const QString& title, QWidget* parent);

    int exec() override;

    std::string m_strName;  // before exec the file to preselect, after OK the chosen one

protected:
    void OnOK() override;

private:
    void OnSelChangeCategory();

    QComboBox* m_cbCategory;
    QTreeWidget* m_lbObjects;
};

}  // namespace df::skarn
