/*
 * Dialogs that collect the measures of a new polygon or cylinder and pass them to the map editor.
 * Both hold the editor by reference, so it must outlive them.
 */
#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/views/map_editor.h"
#include "skarn/views/ui/dialogs/parts.h"

class QRadioButton;

// These build their shape on OK, and stay open when it is refused.
namespace df::skarn {

class CInsertPolygonDlg : public Dialog {
public:
    CInsertPolygonDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    SpinField* m_nSides;
    SpinField* m_nRadius;
    // When neither this nor gap_ is checked, the polygon becomes a new sector.
    QRadioButton* subsector_;
    QRadioButton* gap_;
    QCheckBox* m_bSnap;
};

class CCreateCylinderDlg : public Dialog {
public:
    CCreateCylinderDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    CMapEditor& editor_;
    SpinField* m_nSides;
    SpinField* m_nAngle;
    SpinField* m_dOuterRadius;
    SpinField* m_dInnerRadius;
    QCheckBox* m_bSnap;
};

}  // namespace df::skarn
