/*
 * Dialogs that flip, rotate, scale, distribute or align what is selected in the map editor. Each
 * shows its fields, and its OnOK turns them into one call to the editor, which is held by
 * reference and must outlive the dialog.
 */
#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/views/map_editor.h"
#include "skarn/views/ui/dialogs/parts.h"

class QButtonGroup;
class QRadioButton;

// Each of these changes the selection's items on OK.
namespace df::skarn {

class CFlipRotateDlg : public Dialog {
public:
    CFlipRotateDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    QRadioButton* left_to_right_;
    QRadioButton* rotate_;
    SpinField* m_nAngle;
};

class CScalingDlg : public Dialog {
public:
    CScalingDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    QLineEdit* m_dScale;
    QCheckBox* m_bSnap;
};

class CDistributionDlg : public Dialog {
public:
    CDistributionDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    QCheckBox* m_bAltitudes;
    QCheckBox* m_bLight;
    // The buttons' ids are the values of DistributionTarget.
    QButtonGroup* m_nTarget;
};

class CAlignmentDlg : public Dialog {
public:
    CAlignmentDlg(CMapEditor& editor, TextureWidths width_of, QWidget* parent);

private:
    // One set of three boxes for each direction; Read turns a set into the flags that
    // AlignTextures takes.
    struct PartBoxes {
        explicit PartBoxes(const QString& prefix);
        WallParts Read() const;

        QCheckBox* mid;
        QCheckBox* top;
        QCheckBox* bottom;
    };

    void OnOK() override;

    CMapEditor& editor_;
    // Kept from construction until OK, so whatever it refers to must live as long as the dialog.
    TextureWidths width_of_;
    PartBoxes vertical_{"m_bVert"};
    PartBoxes horizontal_{"m_bHorz"};
};

}  // namespace df::skarn
