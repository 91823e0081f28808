#pragma once

#include <QWidget>

#include "kelvor/editors/inf/inf_text.h"
#include "kelvor/workspace/workspace.h"

class QComboBox;
class QLabel;

namespace df::kelvor {

class InfMemo;

// The built-in INF editor: the level's INF file as text, one entry at a time. Closing it asks about unsaved changes
// and can be refused, so the project must not go away before close() has agreed.
class TINFWindow : public QWidget {
    Q_OBJECT

public:
    TINFWindow(Workspace& workspace, QWidget* owner);
    ~TINFWindow() override;

    // Shows the open project's INF file as it is on disk, unless the user keeps the changes in hand.
    void EditLevelINF();

signals:
    // The level's INF classes and marks were read again.
    void LevelChanged();
    void AboutWanted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* BuildButtons();
    QLayout* BuildLists();
    QLayout* BuildStatusBar();

    void ParseINFFile();
    void LoadSectorList();
    void ShowEntries(int entry);
    void ShowEntry(int entry);
    void StoreINFItem();
    void SaveINFFile();
    void ReloadLevelINF();
    // False when the user wants to keep editing, or the changes could not be saved.
    bool SettleChanges();

    void WriteTemplate(bool new_item);
    void SpeedButtonNewItemClick();
    void SpeedButtonDeleteItemClick();
    void SpeedButtonReorderClick();
    void SpeedButtonRecalcClick();
    void SpeedButtonFindClick();
    void SpeedButtonREplaceClick();
    void SBFontClick();
    void SpeedButtonHelpClick();
    void SetTextFont(const QFont& font);

    Workspace& workspace_;
    InfText inf_;
    Path INFEditorFile;
    Path SectorListFile;  // empty when there is none
    QStringList sector_names_;
    int CurrentINFItem = 0;

    QLabel* PanelINFName;
    QComboBox* CBItems;
    QComboBox* CBSecList;
    QComboBox* CBKeywords;
    InfMemo* MemoItem;
    QLabel* SP_Text;
};

}  // namespace df::kelvor
