#pragma once

#include <QDialog>

#include "common/base/progress.h"
#include "kelvor/wadimport/convert_map.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace df::kelvor {

// Asks which map of a WAD is to be converted, and what is to follow. It keeps its check boxes between uses.
class TMapSelectWindow : public QDialog {
    Q_OBJECT

public:
    TMapSelectWindow(Workspace& workspace, QWidget* owner);

    // Shows the dialog and converts the chosen map; true when that is now the open level.
    bool ImportWADMap(const Path& wad, Progress& progress);

private:
    enum Game { kDoom, kDoom2 };

    QWidget* MakeIwadGroup();
    QWidget* MakeButtons();
    void AddIwadRow(QGridLayout* rows, Game game, const QString& caption, const QString& button_name, QLineEdit* path);
    void BrowseForIwad(const QString& file_name, QLineEdit* path);

    void Fill(const Path& wad);
    void StoreSettings() const;
    void StartFollowers(const ConversionFiles& files) const;
    void StartVostran(const Path& resource_list) const;

    Workspace& workspace_;
    QListWidget* WadDirList;
    QCheckBox* CBExecuteVostran;
    QLineEdit* ED_VSTSwitches;
    QCheckBox* CBShowLog;
    QButtonGroup* RGIwad;
    QLineEdit* ED_Doom;
    QLineEdit* ED_Doom2;
    QPushButton* OkBtn = nullptr;
};

}  // namespace df::kelvor
