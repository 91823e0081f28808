#pragma once

#include <vector>

#include "skarn/document/ui/skarn_doc.h"
#include "skarn/resources/level_files.h"
#include "skarn/resources/ui/resource_dialog.h"

namespace df::skarn {

class EntryList;
class PreviewWidget;

// The files that go with a document's level. Every change goes straight into its project.
class CFilesDlg : public ResourceDialog {
public:
    CFilesDlg(CSkarnDoc& document, QWidget* parent);

private:
    void OnAdd();
    void OnSaveAs();
    void OnDelete();
    void OnEdit();
    void OnItemChangedList();

    void EditPalette();
    void ShowEntry(const CDataGobEntry& entry);
    void ReportChange();
    void FillList();
    void ListNewFiles();

    // In the project's entries.
    int SelectedIndex() const { return files_[m_nSelected].entry; }
    CDataGobEntry& SelectedEntry() { return m_pDoc.m_pProject.m_pEntries[SelectedIndex()]; }

    CSkarnDoc& m_pDoc;
    EntryList* m_list;
    PreviewWidget* m_pPreview;
    std::vector<LevelFile> files_;  // one for each row
    int m_nSelected = -1;
    QPushButton* save_as_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* edit_ = nullptr;
};

}  // namespace df::skarn
