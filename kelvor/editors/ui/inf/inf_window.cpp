/*
 * Edits a level's INF file as a list of entries, with the text of one in the memo. ParseINFFile
 * reads the file into inf_, ShowEntry brings an entry to the memo, StoreINFItem takes it back, and
 * SaveINFFile writes the file and has the level read it again. CurrentINFItem ties the memo to its
 * entry, so the memo has to be stored before another entry is shown, unless its text is to be
 * dropped. Unsaved work has two marks: the document's modified flag for the memo and INFEdited for
 * inf_.
 */
#include "kelvor/editors/ui/inf/inf_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "common/base/files.h"
#include "common/desktop/controls.h"
#include "common/desktop/cursors.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/help.h"
#include "common/desktop/hints.h"
#include "common/desktop/messages.h"
#include "kelvor/editors/inf/sector_list.h"
#include "kelvor/editors/ui/font_choice.h"
#include "kelvor/editors/ui/inf/inf_memo.h"
#include "kelvor/editors/ui/inf/inf_warning.h"
#include "kelvor/editors/ui/inf/item_count_dialog.h"
#include "kelvor/editors/ui/inf/reorder_dialog.h"
#include "kelvor/editors/ui/inf/speed_writer.h"
#include "kelvor/editors/ui/memo_text.h"
#include "kelvor/level/inf_file.h"
#include "kelvor/level/ui/progress_window.h"
#include "kelvor/workspace/ui/dialog_buttons.h"
#include "kelvor/workspace/ui/key_actions.h"
#include "kelvor/workspace/ui/placement.h"

namespace df::kelvor {
namespace {

constexpr Placement kPlacement{"INF Editor", QRect(0, 72, 629, 440)};

// The editor has no search, as the hints of its two buttons say: the dialog can only be cancelled.
void ShowSearchDialog(QWidget* owner, const QString& caption, const QStringList& labels) {
    QDialog dialog(owner);
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    for (const QString& label : labels) form->addRow(label, new QLineEdit);
    QDialogButtonBox* buttons = OkAndCancel(&dialog, "FindNextBtn", "CancelBtn");
    buttons->button(QDialogButtonBox::Ok)->setText("&Find Next");
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    form->addRow(buttons);
    dialog.exec();
}

}  // namespace

TINFWindow::TINFWindow(Workspace& workspace, QWidget* owner)
    : QWidget(owner, Qt::Window),
      workspace_(workspace),
      PanelINFName(Named<QLabel>("PanelINFName", this)),
      CBItems(Named<QComboBox>("CBItems", this)),
      CBSecList(Named<QComboBox>("CBSecList", this)),
      CBKeywords(Named<QComboBox>("CBKeywords", this)),
      MemoItem(Named<InfMemo>("MemoItem", this)),
      SP_Text(NewHintPanel(this)) {
    setWindowTitle("INF Editor");
    // Closing the editor must not end the program, even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addLayout(BuildButtons());
    layout->addLayout(BuildLists());
    layout->addWidget(MemoItem);
    layout->addLayout(BuildStatusBar());
    SetTextFont(FixedFont());

    connect(MemoItem, &InfMemo::Left, this, Command(this, &TINFWindow::StoreINFItem));
    connect(MemoItem, &InfMemo::TemplateWanted, this, Command(this, [this] { WriteTemplate(false); }));
    ActOnKeyRelease(this, {{Qt::Key_F1, [this] { SpeedButtonHelpClick(); }}, {Qt::Key_F2, [this] { SaveINFFile(); }}});
    RestorePlacement(*this, workspace.settings, kPlacement);
}

// The memo still loses the focus after the members here are gone.
TINFWindow::~TINFWindow() {
    MemoItem->disconnect(this);
}

// The window appears only with a file in it, so its controls are never without one.
void TINFWindow::EditLevelINF() {
    if (!SettleChanges()) return;
    // The path changes only after the old changes are settled, because a save made there still
    // goes to the old file.
    INFEditorFile = LevelFile(workspace_.edit, ".INF");
    ParseINFFile();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    MemoItem->setFocus();
    LoadSectorList();
}

void TINFWindow::ParseINFFile() {
    const WaitCursor busy;
    const bool exists = DataFileSize(INFEditorFile) >= 0;
    // A level without an INF file starts from an empty one, which reaches the disk only with a
    // save.
    const std::string text = exists ? ReadTextFile(INFEditorFile) : EmptyInfFile(workspace_.edit.LevelName);
    SP_Text->setText("Parsing INF file...");
    std::vector<DubiousLine> dubious;
    inf_ = ParseInfText(text, dubious);
    ShowEntries(0);
    PanelINFName->setText(FromPath(INFEditorFile.filename()));
    SetHint(PanelINFName, FromPath(INFEditorFile) + " | Name of the currently selected INF file");
    WarnOfDubiousLines(this, dubious);
    SP_Text->clear();
}

void TINFWindow::LoadSectorList() {
    const Path file = SectorListFileOf(INFEditorFile);
    // A failure is reported but does not end the loading: the search below decides whether there
    // is a list to show.
    ReportErrors(this, [&] { WriteSectorList(workspace_.level, file); });
    SectorListFile = FindFile(file).value_or(Path());
    sector_names_ = SectorListFile.empty() ? QStringList() : FromLatin1(ReadLines(SectorListFile));
    sector_names_.sort(Qt::CaseInsensitive);
    CBSecList->clear();
    CBSecList->addItems(sector_names_);
    CBSecList->setEnabled(!SectorListFile.empty());
    if (SectorListFile.empty()) MessageBoxes(this).Warn("INF Editor Warning", "Cannot find Sector list file or .LEV .");
}

void TINFWindow::ShowEntries(int entry) {
    QStringList titles;
    for (const InfEntry& listed : inf_.entries) titles.append(FromLatin1(listed.title));
    // Refilling the list does not emit activated(), which is for the user's choices alone, so
    // nothing is stored from the memo while the list changes.
    CBItems->clear();
    CBItems->addItems(titles);
    ShowEntry(entry);
}

void TINFWindow::ShowEntry(int entry) {
    // Index and memo text have to change together, since StoreINFItem writes the memo to the entry
    // of this index.
    CurrentINFItem = entry;
    CBItems->setCurrentIndex(entry);
    SetMemoLines(*MemoItem, inf_.entries.at(entry).lines);
}

// Takes the memo back into its entry, then shows the lines as they were stored and the title they
// give. An untouched memo is skipped, so handlers can call this freely, even right after the memo
// has lost the focus.
void TINFWindow::StoreINFItem() {
    if (!MemoItem->document()->isModified()) return;
    std::vector<DubiousLine> dubious;
    StoreInfEntry(inf_, CurrentINFItem, TypedLines(*MemoItem), dubious);
    const InfEntry& stored = inf_.entries[CurrentINFItem];
    MemoItem->CorrectLines(stored.lines);
    // Cleared before the warnings open, so that a further call while they are up finds nothing to
    // store.
    MemoItem->document()->setModified(false);
    CBItems->setItemText(CurrentINFItem, FromLatin1(stored.title));
    WarnOfDubiousLines(this, dubious);
}

void TINFWindow::SaveINFFile() {
    const WaitCursor busy;
    StoreINFItem();
    ReplaceFile(INFEditorFile, FormatInfText(inf_));
    // Cleared only after the write: if that throws, the changes still count as unsaved.
    inf_.INFEdited = false;
    ReloadLevelINF();
}

// A placeholder for a wall number stops the reading, but the file is saved all the same.
void TINFWindow::ReloadLevelINF() {
    TProgressWindow progress(this);
    ReportErrors(this, [&] { LoadINFFile(INFEditorFile, workspace_.level, progress); });
    workspace_.level.Modified = true;
    emit LevelChanged();
}

bool TINFWindow::SettleChanges() {
    // Text still in the memo is not in inf_ yet, so it is stored before INFEdited is asked.
    StoreINFItem();
    if (!inf_.INFEdited) return true;
    switch (MessageBoxes(this).Ask("INF Editor", "File has changed. Do you want to save it before quitting ?")) {
        case Answer::kYes: return ReportErrors(this, [this] { SaveINFFile(); });
        case Answer::kNo: return true;
        case Answer::kCancel: break;
    }
    return false;
}

void TINFWindow::closeEvent(QCloseEvent* event) {
    if (!SettleChanges()) return event->ignore();
    // After the answer No the mark is still set, and the next EditLevelINF would ask about changes
    // already given up.
    inf_.INFEdited = false;
    // One that cannot be removed does no harm: it is written anew whenever the editor opens.
    std::error_code kept;
    // The path is emptied as the file is removed, so a second close does not try again.
    if (!SectorListFile.empty()) std::filesystem::remove(std::exchange(SectorListFile, {}), kept);
    if (isVisible()) StorePlacement(*this, workspace_.settings, kPlacement);
}

// Writes the template at the caret, over any selection, or into a new entry behind the current
// one: with entry 2 on view the new one becomes 3. The entry is made only after the dialog is
// accepted, so a cancel leaves no empty one behind.
void TINFWindow::WriteTemplate(bool new_item) {
    TINFSpeedWriter writer(this, sector_names_, new_item);
    if (writer.exec() != QDialog::Accepted) return;
    if (new_item) {
        InsertInfEntry(inf_, CurrentINFItem + 1);
        ShowEntries(CurrentINFItem + 1);
    }
    std::vector<DubiousLine> dubious;
    MemoItem->insertPlainText(FromLatin1(WriteItemTemplate(writer.Choices(), dubious)));
    // The inserted text has marked the document as modified, so this stores it without waiting for
    // the focus to leave.
    StoreINFItem();
    WarnOfDubiousLines(this, dubious);
    MemoItem->setFocus();
}

void TINFWindow::SpeedButtonNewItemClick() {
    // The tool buttons take no focus, so a click on one does not make the memo emit Left, and the
    // handler has to store the text itself.
    StoreINFItem();
    WriteTemplate(true);
}

void TINFWindow::SpeedButtonDeleteItemClick() {
    // The memo is not stored first, as its text goes with the entry.
    DeleteInfEntry(inf_, CurrentINFItem);
    ShowEntries(CurrentINFItem - 1);
}

void TINFWindow::SpeedButtonReorderClick() {
    StoreINFItem();
    TINFReorder dialog(this, inf_.entries);
    if (dialog.exec() != QDialog::Accepted) return;
    ReorderInfEntries(inf_, dialog.Order());
    // The current index may now belong to another entry, so the view starts again at the first.
    ShowEntries(0);
}

void TINFWindow::SpeedButtonRecalcClick() {
    TNumITEMS dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    StoreINFItem();
    if (dialog.Chosen() == TNumITEMS::Source::kReparsed) {
        // The file is written before it is parsed, or the parsing would drop the changes in hand.
        SaveINFFile();
        ParseINFFile();
    }
    const bool given = dialog.Chosen() == TNumITEMS::Source::kGiven;
    // Without a given number the count is a sum: 12 items at load and 2 added since make 14.
    SetInfItemsCount(inf_, given ? dialog.GivenCount() : inf_.INFItemsAtLoad + inf_.INFItemsAdded);
    ShowEntry(0);
}

void TINFWindow::SpeedButtonFindClick() {
    ShowSearchDialog(this, "Find", {"Fi&nd What:"});
}

void TINFWindow::SpeedButtonREplaceClick() {
    ShowSearchDialog(this, "Replace", {"Fi&nd What:", "Re&place With:"});
}

void TINFWindow::SBFontClick() {
    // The item list can stand for all four controls, since SetTextFont gives them the same font.
    if (const auto font = ChooseFontFor(*CBItems)) SetTextFont(*font);
}

void TINFWindow::SpeedButtonHelpClick() {
    ShowHelp(this, "klvinf_help_title");
}

void TINFWindow::SetTextFont(const QFont& font) {
    for (QWidget* control : std::initializer_list<QWidget*>{CBItems, MemoItem, CBSecList, CBKeywords})
        control->setFont(font);
}

}  // namespace df::kelvor
