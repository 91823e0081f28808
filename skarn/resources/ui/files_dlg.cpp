/*
 * Lists the files of a level, previews the selected one, and adds, saves, deletes or edits them.
 * Rows, files_ and m_nSelected belong together: a row number leads through files_ to an index in
 * the project's entries. Deleting an entry shifts those indexes, so FillList starts the list
 * afresh after a change. OnItemChangedList does the rest, setting the buttons, showing the entry
 * and appending rows for files not yet listed.
 */
#include "skarn/resources/ui/files_dlg.h"

#include <QBoxLayout>

#include <span>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "skarn/inf/ui/text_editor.h"
#include "skarn/perspective/ui/gl_preview_widget.h"
#include "skarn/preview/resource_kind.h"
#include "skarn/resources/ui/edit_palette_dlg.h"
#include "skarn/resources/ui/entry_list.h"

namespace df::skarn {
namespace {

// Looks for the extension anywhere in the name. No value means that the entry is not one of the
// texts edited here.
std::optional<TextMode> TextModeOf(std::string_view name) {
    if (Contains(name, ".VUE")) return TextMode::kVue;
    if (Contains(name, ".LST")) return TextMode::kLst;
    return std::nullopt;
}

bool IsEditable(std::string_view name) {
    // A name with a preview kind can't be edited, even if it would pass as a text or palette.
    return KindOfName(name).empty() && (TextModeOf(name) || IsPaletteName(name));
}

}  // namespace

CFilesDlg::CFilesDlg(CSkarnDoc& document, QWidget* parent)
    : ResourceDialog("Files", "level_files", parent),
      m_pDoc(document),
      m_list(Named<EntryList>("m_list", QStringList{"Name"}, this)),
      m_pPreview(Named<GLPreviewWidget>("m_pPreview", document.m_pProject, document.App(), this)) {
    Contents().addWidget(m_list);
    Contents().addWidget(m_pPreview);
    AddButton("Add", "&Add", &CFilesDlg::OnAdd);
    save_as_ = AddButton("SaveAs", "&Save As", &CFilesDlg::OnSaveAs);
    delete_ = AddButton("Delete", "&Delete", &CFilesDlg::OnDelete);
    edit_ = AddButton("Edit", "&Edit", &CFilesDlg::OnEdit);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, Command(this, &CFilesDlg::OnItemChangedList));

    // A level without a palette takes the game's now, so that it is listed and can be edited.
    m_pDoc.m_pProject.GetPalette(m_pDoc.App().m_strDFPath);
    FillList();
}

void CFilesDlg::OnAdd() {
    const std::optional<Path> path = ChooseSource(ProposeLevelAddition(), "Add");
    if (!path) return;
    AddLevelFile(m_pDoc.m_pProject, *path);
    ReportChange();
    FillList();
    m_list->scrollToBottom();
}

void CFilesDlg::OnSaveAs() {
    // Takes a copy, so what is written is the entry as it was when the button was pressed.
    const CDataGobEntry entry = SelectedEntry();
    if (const std::optional<Path> path = ChooseTarget(ProposeLevelFile(entry))) ReplaceFile(*path, entry.m_pData);
}

void CFilesDlg::OnDelete() {
    std::vector<CDataGobEntry>& entries = m_pDoc.m_pProject.m_pEntries;
    // The entries behind this one move down by one, so files_ is out of date until FillList has
    // run.
    entries.erase(entries.begin() + SelectedIndex());
    ReportChange();
    FillList();
}

void CFilesDlg::OnEdit() {
    const std::optional<TextMode> mode = TextModeOf(SelectedEntry().m_szName);
    // Edit is enabled just for texts and palettes, so what has no text mode here is a palette.
    if (!mode) return EditPalette();
    const TextEntry entry = TextEntryAt(m_pDoc.m_pProject, SelectedIndex());
    // Saving a text can change its size and the offsets after it, so the list is built again.
    connect(CTextEditorDlg::Open(m_pDoc, *mode, this, entry), &CTextEditorDlg::TextSaved, this,
            Command(this, &CFilesDlg::FillList));
}

void CFilesDlg::OnItemChangedList() {
    // SelectedIndex uses m_nSelected without checking it, so it is set first and SelectedEntry is
    // called just when it is not -1.
    m_nSelected = m_list->SelectedRow();
    const bool selected = m_nSelected >= 0;
    save_as_->setEnabled(selected);
    delete_->setEnabled(selected);
    edit_->setEnabled(selected && IsEditable(SelectedEntry().m_szName));
    m_pPreview->Clear();
    if (selected) ShowEntry(SelectedEntry());
    // Showing a picture imports the game's palette if the level's has been deleted.
    ListNewFiles();
}

void CFilesDlg::EditPalette() {
    // The dialog edits this local palette in place. After Cancel it is dropped and the project has
    // not been touched.
    Palette palette = ReadPaletteEntry(SelectedEntry());
    if (CEditPaletteDlg(palette, this).exec() != QDialog::Accepted) return;
    SelectedEntry().m_pData = WritePal(palette);
    ReportChange();
    m_pPreview->ShowPalette(palette);
}

// Other kinds of file show nothing, as the caller has cleared the preview beforehand.
void CFilesDlg::ShowEntry(const CDataGobEntry& entry) {
    if (const std::string_view kind = KindOfName(entry.m_szName); !kind.empty()) {
        m_pPreview->Preview().LoadBytes(kind, entry.m_szName, entry.m_pData);
        m_pPreview->ShowPreview();
    } else if (IsPaletteName(entry.m_szName)) {
        try {
            m_pPreview->ShowPalette(ReadPaletteEntry(entry));
        } catch (const Error& error) {
            m_pPreview->Preview().m_strError = error.what();
        }
    }
}

void CFilesDlg::ReportChange() {
    m_pDoc.SetModifiedFlag();
    m_pDoc.UpdateAllViews();
}

void CFilesDlg::FillList() {
    {
        // Without the blocker, clearing could run OnItemChangedList while files_ still describes
        // the rows that are going.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
    }
    // ListNewFiles takes the length of files_ as the number of rows, so it has to be empty for the
    // cleared list to be filled from the start.
    files_.clear();
    // Called directly, as the blocked signal didn't do it. It finds no selection, disables the
    // three buttons and lists the files.
    OnItemChangedList();
}

// Entries only ever join the project at its end.
void CFilesDlg::ListNewFiles() {
    // With five rows and six files just the sixth is appended, so the present rows and the
    // selection stay. The project must not have fewer files than rows, or subspan would start past
    // the end.
    const std::size_t listed = files_.size();
    files_ = ListLevelFiles(m_pDoc.m_pProject);
    for (const LevelFile& file : std::span(files_).subspan(listed)) {
        const CDataGobEntry& entry = m_pDoc.m_pProject.m_pEntries[file.entry];
        m_list->AppendRow({entry.m_szName, Decimal(file.offset), Decimal(std::ssize(entry.m_pData))});
    }
}

}  // namespace df::skarn
