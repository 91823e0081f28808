#pragma once

#include <QString>

#include <string>

#include "kelvor/toolkit/picker/resource_shelf.h"
#include "kelvor/toolkit/ui/controls/tool_window.h"

class QComboBox;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace df::kelvor {

class NameList;
class PictureView;
class SoundButtons;

// Shows the picker preset to the name. Returns the chosen name in upper case, or after a rollback the name given.
QString PickResource(QWidget* owner, Workspace& workspace, const QString& name, ResourceKind kind);

// Chooses a texture, 3-D object, sprite, frame or sound by name, with a preview.
class TResourcePicker : public ToolWindow {
    Q_OBJECT

public:
    TResourcePicker(Workspace& workspace, ResourceKind kind, std::string_view preset, QWidget* owner = nullptr);

    // The selected line in upper case; empty when there is none.
    std::string PickedName() const;

    void done(int result) override;

protected:
    std::string_view HelpTopic() const override { return "kelvor_help_respicker"; }
    void showEvent(QShowEvent* event) override;

private:
    QLayout* NewToolBar();
    QLayout* NewListColumn();
    QLayout* NewPreviewColumn();
    void AddZoomMenu();

    ResourceSource Source() const;
    void FillList();
    void Preset(std::string_view name);
    void ClearPreview();
    void Preview();
    void PreviewGraphic(const ResourceName& resource);
    void PreviewSound(const ResourceName& resource);
    void SetZoom(int zoom);
    void SaveBitmapClick();
    void BNSaveWAVClick();

    ResourceShelf shelf_;
    std::string PickerItem;  // the name on preview

    QRadioButton* RBProjectDir = nullptr;
    QRadioButton* RBUserList = nullptr;
    QComboBox* CBPickLists = nullptr;
    NameList* LBResources = nullptr;
    QLabel* PanelPercent = nullptr;
    QLabel* PanelSelected = nullptr;
    QPlainTextEdit* MemoRP = nullptr;
    PictureView* Image = nullptr;
    SoundButtons* RPPlayer = nullptr;
    QPushButton* BNSaveWAV = nullptr;
};

}  // namespace df::kelvor
