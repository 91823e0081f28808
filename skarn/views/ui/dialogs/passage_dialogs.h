#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/views/map_editor.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// These build between the two selected walls on OK, and stay open when that is refused. When one of the walls is
// linked they cannot be made at all: the constructor throws.
namespace df::skarn {

// The openings, the height and the snap box.
class PassageDialog : public Dialog {
protected:
    PassageDialog(const QString& title, std::string help_topic, CMapEditor& editor, QWidget* parent);

    // Lays the dialog out around its own group. The height starts as that of the lower room, up to the limit.
    void Finish(QWidget* own_group, double highest);
    // The same with the group "Type". Returns its button "Sunken", which is checked.
    QRadioButton* FinishWithTypes();
    PassageShape ReadShape() const;

    CMapEditor& editor_;
    QLineEdit* m_dHeight = nullptr;

private:
    struct Opening {
        QCheckBox* split = nullptr;
        QLineEdit* width = nullptr;

        QWidget* Make(const QString& title, int number);
        std::optional<double> Read() const;
    };

    Opening first_;
    Opening second_;
    QCheckBox* m_bSnap = nullptr;
};

class CCreateDoorDlg : public PassageDialog {
public:
    CCreateDoorDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    QRadioButton* sunken_;
};

class CCreateElevatorDlg : public PassageDialog {
public:
    CCreateElevatorDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    QRadioButton* sunken_;
};

class CCreateStaircaseDlg : public PassageDialog {
public:
    CCreateStaircaseDlg(CMapEditor& editor, QWidget* parent);

private:
    void OnOK() override;

    QLineEdit* m_nSteps;
};

}  // namespace df::skarn
