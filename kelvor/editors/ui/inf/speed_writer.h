/*
 * Declares a dialog that is filled once by its constructor and then asked for its result through
 * Choices. The controls are children of the dialog, which deletes them, so the pointers here own
 * nothing.
 */
#pragma once

#include <QDialog>

#include "kelvor/editors/inf/item_template.h"
#include "kelvor/editors/ui/inf/inf_controls.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QListWidget;
class QSpinBox;

namespace df::kelvor {

// Gathers the choices for an item template: a whole new item, or one more class for the item on view.
class TINFSpeedWriter : public QDialog {
public:
    TINFSpeedWriter(QWidget* owner, const QStringList& sectors, bool new_item);

    ItemTemplate Choices() const;

private:
    void BuildItemColumn(QGridLayout& grid, const QStringList& sectors);
    void BuildClassColumn(QGridLayout& grid);
    void BuildOptions(QGridLayout& grid);
    void BuildLists(QGridLayout& grid, const QStringList& sectors);
    // Runs after every change in either radio group, and once at the end of the constructor.
    void FollowChoices();

    const bool SpeedWriterNewItem;
    RadioColumn RG_Item;
    RadioColumn RG_Class;
    // This pointer and the ones below are null until the Build methods, called from the
    // constructor, have set them.
    QLabel* sector_label_ = nullptr;
    QComboBox* CBSectors = nullptr;
    QLabel* num_label_ = nullptr;
    QSpinBox* EDNum = nullptr;
    QComboBox* CBElevators = nullptr;
    QComboBox* CBTriggers = nullptr;
    QCheckBox* CBSeq = nullptr;
    QCheckBox* CBMasterOFF = nullptr;
    QCheckBox* CBMessage = nullptr;
    QCheckBox* CBStop = nullptr;
    QSpinBox* SpinEDStop = nullptr;
    QCheckBox* CBSpeed = nullptr;
    QSpinBox* SpinEDSpeed = nullptr;
    QCheckBox* CBEventMask = nullptr;
    QListWidget* LBEventMask = nullptr;
    QCheckBox* CBSlaCli = nullptr;
    QListWidget* LBSlaCli = nullptr;
};

}  // namespace df::kelvor
