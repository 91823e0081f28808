#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "skarn/document/ui/dialogs.h"
#include "skarn/document/ui/skarn_doc.h"
#include "skarn/preview/resource_kind.h"

class QComboBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;

namespace df::skarn {

class PreviewWidget;

// The field of a pane that an answer is for.
enum class PickSlot {
    kObjectFile,
    kMidTexture,
    kTopTexture,
    kBotTexture,
    kSignTexture,
    kFloorTexture,
    kCeilingTexture
};

struct PickRequest {
    PickSlot slot = PickSlot::kObjectFile;
    // The kind that the field takes. Empty for an object without a resource, which takes all but textures.
    std::string_view extension;
    std::string name;  // what it holds now
};

// The modeless window in which a texture, a sprite, a frame, a 3-D object or a sound is picked for a pane.
class CSelectTextureDlg : public ToolWindow {
    Q_OBJECT

public:
    // Takes the place of the document's picker. It belongs to the document, and has yet to be shown.
    CSelectTextureDlg(CSkarnDoc& document, const PickRequest& request, QWidget* owner);

    // The document's open picker, or null.
    static CSelectTextureDlg* Of(const CSkarnDoc& document);

    PickSlot Slot() const { return m_nReplyMsg; }
    // Turns the open picker to another field, or to the field's new name.
    void Retarget(const PickRequest& request);

signals:
    // On OK, before the window closes. The name is in upper case.
    void Picked(df::skarn::PickSlot slot, const QString& name);

protected:
    void OnOK() override;

private:
    QLayout* MakeChoices();
    QLayout* MakePreviewButtons();
    void TakeRequest(const PickRequest& request);

    void FillCategories();
    void OnSelChangeClass();
    void OnSelChangeCategory();
    void OnSelChangeList();
    void OnSelChangeZoom();
    void OnSelChangeScenery();
    void OnSelChangeAngle();
    void OnNext();
    void OnPrev();
    void OnPlay();
    void OnSaveBmp();

    void UpdateSpriteControls();
    void UpdateOkButton();

    CSkarnDoc& m_pDoc;
    PickSlot m_nReplyMsg = PickSlot::kObjectFile;
    std::string slot_extension_;
    std::string m_strExt;  // of the kind on view
    std::string m_strName;

    QComboBox* m_classCombo = nullptr;
    QComboBox* m_categoryCombo = nullptr;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_sceneryCombo = nullptr;
    QComboBox* m_angleCombo = nullptr;
    QListWidget* m_list = nullptr;
    PreviewWidget* m_pPreview = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace df::skarn
