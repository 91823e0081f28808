#pragma once

#include "skarn/document/ui/dialogs.h"
#include "skarn/document/ui/skarn_doc.h"
#include "skarn/inf/ui/class_pages.h"

class QTabWidget;
class QTreeWidget;

namespace df::skarn {

// Edits the level's logic item by item, beside the map. It works on a copy, which follows what the map does to the
// logic in the meantime, and which only OK makes the level's.
class CInfEditorDlg : public ToolWindow {
public:
    // Takes the place of the document's open editor, and belongs to the document.
    static CInfEditorDlg* Open(CSkarnDoc& document, QWidget* parent);
    ~CInfEditorDlg() override;

private:
    CInfEditorDlg(CSkarnDoc& document, QWidget* parent);

    void MakePages();
    void MakeLayout();
    QPushButton* MakeButton(const QString& text, void (CInfEditorDlg::*handler)());

    // Null while there are no items.
    CInfItem* CurrentItem();
    InfPage ActivePage() const;
    CInfPage& Page(InfPage page) const;
    // Null for the two class pages.
    CInfLinePage* LinePage(InfPage page) const;
    // The row that is marked in the list, or -1.
    int SelectedLine() const;

    void FillItemCombo();
    void FillLineList(int selected_row);
    void ShowItem(int index);
    void LoadPage(InfPage page);
    void UpdateButtons(InfPage page);
    void CommitTyping();
    void ChangeItem(const ItemChange& change);

    void OnItemChangedLine();
    void OnPageChanged();
    void OnMapChanged();
    void OnInfChanged();

    void OnNew();
    void NewItem(CInfItem item);
    void OnEdit();
    void OnUpdate();
    void OnDelete();
    void OnUp() { MoveLine(-1); }
    void OnDown() { MoveLine(+1); }
    void MoveLine(int step);
    void OnSelection();
    void OnOK() override;

    CSkarnDoc& m_pDoc;
    CInfFile m_pWorkInf;
    int m_nCurItem = 0;
    // The line that Delete removes. While a page for whole items is on view it is -1, and Delete removes the item.
    int m_nCurLine = -1;
    Lines sector_names_;

    QComboBox* m_itemCombo;
    QTreeWidget* m_lineList;
    QTabWidget* m_pSheet;
    std::vector<CInfClassPage*> class_pages_;
    QPushButton* new_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* update_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* selection_ = nullptr;
};

}  // namespace df::skarn
