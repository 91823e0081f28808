/*
 * The constructor copies the current values into the controls, and they go back through OnOK and
 * ApplyToLevel, so leaving the dialog without OK changes nothing.
 */
#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/document/ui/skarn_doc.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace df::skarn {

// The program's settings, and the header of one document's level.
class COptionsDlg : public Dialog {
public:
    COptionsDlg(CSkarnDoc& document, QWidget* parent);

private:
    void MakeLayout();
    void OnInitDialog();
    void OnOK() override;
    void ApplyToLevel(double parallax_h, double parallax_v);

    // Held by reference, so the document must outlive the dialog.
    CSkarnDoc& m_pDoc;
    QLineEdit* m_strCDPath;
    QLineEdit* m_strInstallPath;
    QCheckBox* m_bMoveObjects;
    QCheckBox* m_bMoveVertex;
    QRadioButton* individual_;
    QRadioButton* native_;
    QComboBox* m_cbLevelName;
    QLineEdit* m_strAuthor;
    QLineEdit* m_strMusic;
    QLineEdit* m_dParallaxH;
    QLineEdit* m_dParallaxV;
};

}  // namespace df::skarn
