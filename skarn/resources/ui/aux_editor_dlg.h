#pragma once

#include "common/formats/palette.h"
#include "skarn/document/ui/skarn_doc.h"
#include "skarn/resources/items/item_tree.h"
#include "skarn/resources/ui/resource_dialog.h"

class QComboBox;
class QTreeWidget;

namespace df::skarn {

class PreviewWidget;

// Takes WAX, BM and FME files apart into bitmaps, and builds them from bitmaps. Of the document it uses the palettes.
class CAuxEditorDlg : public ResourceDialog {
public:
    CAuxEditorDlg(CSkarnDoc& document, QWidget* parent);

private:
    void OnOpen();
    void OnSave();
    void OnExport();
    void OnImport();
    void OnEdit();
    void OnSelChangePalette();
    void OnSelChangedTree();

    void ShowTree(ItemTree tree);
    void ShowPicture(const CAuxTreeItem& item);

    CSkarnDoc& m_pDoc;
    CDataProject palettes_;
    Palette m_pPalette{};
    ItemTree items_;
    const CAuxTreeItem* m_pCurItem = nullptr;

    QTreeWidget* m_tree;
    QComboBox* m_paletteCombo;
    PreviewWidget* m_pPreview;
    QPushButton* save_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* edit_ = nullptr;
};

}  // namespace df::skarn
