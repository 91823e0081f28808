/*
 * Runs the window that edits a level's INF items: the items and the lines of the current one at
 * the left, tabbed pages at the right. Marking a line opens its page and parses the line into it.
 * Add and Update ask the page to build a line and put that into the item, while the two class
 * pages send their changes straight to ChangeItem. All of this happens in a working copy, whose
 * items OK puts into the project. m_nCurItem, m_nCurLine and the mark in the list depend on each
 * other, so a change to items or lines is followed by a refill of the controls that show them.
 */
#include "skarn/inf/ui/inf_editor.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <iterator>

#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/fixed_font.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "skarn/inf/ui/item_dialog.h"
#include "skarn/inf/ui/line_pages.h"
#include "skarn/inf/ui/name_controls.h"
#include "skarn/preview/resource_kind.h"

namespace df::skarn {
namespace {

// In columns, for a font of fixed pitch.
QString FormatItemCaption(const CInfItem& item) {
    // The type takes 7 columns and the name 21, so the wall number of a line starts at column 28,
    // counted from 0. A level item shows its type alone, and Trim takes off the padding at the
    // end.
    std::string caption = RPad(item.m_strType, 7);
    if (item.IsType("line") || item.IsType("sector")) caption += RPad(item.m_strName, 21);
    if (item.IsType("line")) caption += Decimal(item.m_nNum, 3);
    return FromLatin1(Trim(caption));
}

// On these pages the button New makes an item; on the others it adds a line.
bool IsForWholeItems(InfPage page) {
    return page == InfPage::kElevator || page == InfPage::kTrigger || page == InfPage::kChute ||
           page == InfPage::kLevel;
}

Lines SoundNames(CSkarnDoc& document) {
    // The names of the game come first and those of the project after them. They are joined as
    // they are, so a name found in both places is in the result twice.
    Lines names = GameResourceNames(document.App().m_catalog, kSoundExt);
    std::ranges::move(LevelResourceNames(document.m_pProject, kSoundExt), std::back_inserter(names));
    return names;
}

}  // namespace

CInfEditorDlg* CInfEditorDlg::Open(CSkarnDoc& document, QWidget* parent) {
    // The old editor has to go before the new one is made. Its destructor clears the document's
    // pointer to the working copy, and would otherwise clear the one that the new editor has just
    // set.
    document.CloseTextEditor();
    auto* editor = new CInfEditorDlg(document, parent);
    document.m_pTextEditor = editor;
    editor->show();
    return editor;
}

CInfEditorDlg::CInfEditorDlg(CSkarnDoc& document, QWidget* parent)
    : ToolWindow("INF Editor", "inf_editor", document.App().m_nInfEditorLeft, document.App().m_nInfEditorTop, parent),
      m_pDoc(document),
      m_pWorkInf(document.Inf()),
      m_itemCombo(Named<QComboBox>("m_itemCombo", this)),
      m_lineList(Named<QTreeWidget>("m_lineList", this)),
      m_pSheet(Named<QTabWidget>("m_pSheet", this)) {
    // Pages and buttons must exist before OnMapChanged, which reaches for both. The signals below
    // are connected after the first ShowItem, so that filling the controls does not set off their
    // handlers.
    MakePages();
    MakeLayout();
    OnMapChanged();
    FillItemCombo();
    ShowItem(ItemOfSelection(m_pWorkInf, document));

    connect(m_itemCombo, &QComboBox::activated, this, &CInfEditorDlg::ShowItem);
    connect(m_lineList, &QTreeWidget::itemSelectionChanged, this, &CInfEditorDlg::OnItemChangedLine);
    // A click on the line that is already marked changes no selection, but should still bring back
    // its page and its values.
    connect(m_lineList, &QTreeWidget::itemClicked, this, &CInfEditorDlg::OnItemChangedLine);
    connect(m_pSheet, &QTabWidget::currentChanged, this, &CInfEditorDlg::OnPageChanged);
    connect(&document, &CSkarnDoc::PaneRefresh, this, &CInfEditorDlg::OnMapChanged);
    connect(&document, &CSkarnDoc::Updated, this, &CInfEditorDlg::OnMapChanged);
    connect(&document, &CSkarnDoc::InfChanged, this, &CInfEditorDlg::OnInfChanged);
    // From here on the document can reach the working copy. The copy is a member, so its address
    // holds until the destructor takes it back.
    document.m_pWorkInf = &m_pWorkInf;
}

// The controls outlive the members, and must have nothing left to report when they lose the focus.
CInfEditorDlg::~CInfEditorDlg() {
    // The document must not keep the address of a copy that is about to go.
    m_pDoc.m_pWorkInf = nullptr;
    CommitTyping();
    m_lineList->disconnect(this);
    m_pSheet->disconnect(this);
}

// In the order of InfPage.
void CInfEditorDlg::MakePages() {
    // A class page passes its change as a function, which is applied to whatever item is current
    // at that moment. The page so needs no pointer into the item list, where erasing an item moves
    // those behind it.
    const auto change_item = [this](const ItemChange& change) { ChangeItem(change); };
    class_pages_ = {new CInfElevatorPage(change_item), new CInfTriggerPage(change_item)};
    // The sounds are collected once, when the pages are made. Unlike the sector names, they are
    // not refreshed while the editor is open.
    const Lines sounds = SoundNames(m_pDoc);
    m_pSheet->addTab(class_pages_[0], "Elevator");
    m_pSheet->addTab(class_pages_[1], "Trigger");
    m_pSheet->addTab(new CInfChutePage, "Chute");
    m_pSheet->addTab(new CInfStopPage, "stop:");
    m_pSheet->addTab(new CInfAdjoinPage, "adjoin:");
    m_pSheet->addTab(new CInfMessagePage, "message:");
    m_pSheet->addTab(new CInfPagePage(sounds), "page:");
    m_pSheet->addTab(new CInfTextPage(m_pDoc.m_pProject.GetMsgText()), "text:");
    m_pSheet->addTab(new CInfSoundPage(sounds), "sound:");
    m_pSheet->addTab(new CInfLevelPage(sounds), "Level");
    m_pSheet->addTab(new CInfTexturePage, "texture:");
    m_pSheet->setUsesScrollButtons(false);
}

void CInfEditorDlg::MakeLayout() {
    m_itemCombo->setFont(FixedFont());
    m_itemCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Room for the three columns of a caption: 7 for the type, 21 for the name and 3 for the wall
    // number.
    m_itemCombo->setMinimumContentsLength(31);
    m_lineList->setHeaderLabels({"Item", "Parameters"});
    m_lineList->setRootIsDecorated(false);
    m_lineList->setColumnWidth(0, fontMetrics().horizontalAdvance("entity_mask:  "));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_itemCombo, 0, 0);
    layout->addWidget(m_lineList, 1, 0);
    layout->addWidget(m_pSheet, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);

    auto* moves = new QHBoxLayout;
    layout->addLayout(moves, 2, 0);
    moves->addWidget(up_ = MakeButton("Up", &CInfEditorDlg::OnUp));
    moves->addWidget(down_ = MakeButton("Down", &CInfEditorDlg::OnDown));
    moves->addStretch();

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons, 2, 1);
    buttons->addWidget(new_ = MakeButton("&New", &CInfEditorDlg::OnNew));
    buttons->addWidget(edit_ = MakeButton("&Edit", &CInfEditorDlg::OnEdit));
    buttons->addWidget(delete_ = MakeButton("&Delete", &CInfEditorDlg::OnDelete));
    buttons->addWidget(update_ = MakeButton("&Update", &CInfEditorDlg::OnUpdate));
    buttons->addWidget(selection_ = MakeButton("&Selection", &CInfEditorDlg::OnSelection));
    buttons->addLayout(MakeButtons(Qt::Horizontal), 1);

    // Delete must not slide under the pointer when Edit goes.
    QSizePolicy keep_place = edit_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    edit_->setSizePolicy(keep_place);
}

QPushButton* CInfEditorDlg::MakeButton(const QString& text, void (CInfEditorDlg::*handler)()) {
    // The object name is the first caption without its ampersand. It stays "New" when
    // UpdateButtons changes the caption to "&Add".
    auto* button = Named<QPushButton>(QString(text).remove('&'), text, this);
    // An Alt shortcut presses a button without taking the focus from a field, so typed text is
    // written first. Otherwise the handler would work on an item that lacks it.
    connect(button, &QPushButton::clicked, this, Command(this, [this, handler] {
                CommitTyping();
                (this->*handler)();
            }));
    return button;
}

CInfItem* CInfEditorDlg::CurrentItem() {
    // Looked up by index on each call. A pointer from here must not be kept across a change to the
    // item list.
    return ItemAt(m_pWorkInf.m_pItems, m_nCurItem);
}

InfPage CInfEditorDlg::ActivePage() const {
    return static_cast<InfPage>(m_pSheet->currentIndex());
}

CInfPage& CInfEditorDlg::Page(InfPage page) const {
    // The page must have a tab, since the result is dereferenced. LinePage is the one to call with
    // a page that may be kNone.
    return static_cast<CInfPage&>(*m_pSheet->widget(static_cast<int>(page)));
}

CInfLinePage* CInfEditorDlg::LinePage(InfPage page) const {
    return dynamic_cast<CInfLinePage*>(m_pSheet->widget(static_cast<int>(page)));
}

int CInfEditorDlg::SelectedLine() const {
    // With nothing marked, value(0) gives a null pointer, for which the tree answers -1.
    return m_lineList->indexOfTopLevelItem(m_lineList->selectedItems().value(0));
}

void CInfEditorDlg::FillItemCombo() {
    QStringList captions;
    for (const CInfItem& item : m_pWorkInf.m_pItems) captions.append(FormatItemCaption(item));
    // The combo sends activated only for a choice made by the user, so clearing and refilling it
    // here does not call ShowItem.
    m_itemCombo->clear();
    m_itemCombo->addItems(captions);
    m_itemCombo->setCurrentIndex(m_nCurItem);
}

void CInfEditorDlg::FillLineList(int selected_row) {
    // Clearing the list and marking a row would otherwise call OnItemChangedLine in the middle of
    // the refill. Callers therefore set m_nCurLine and the buttons themselves.
    const QSignalBlocker no_selection(m_lineList);
    m_lineList->clear();
    if (CurrentItem() == nullptr) return;
    for (const std::string& line : CurrentItem()->m_lines) {
        new QTreeWidgetItem(m_lineList, {FromLatin1(KeywordOf(line)), FromLatin1(Trim(ParametersOf(line)))});
    }
    m_lineList->setCurrentItem(m_lineList->topLevelItem(selected_row));
}

void CInfEditorDlg::ShowItem(int index) {
    // Typed text belongs to the item shown so far, so it is written before the index changes.
    // After that it would land in the new item.
    CommitTyping();
    m_nCurItem = index;
    m_nCurLine = -1;
    m_itemCombo->setCurrentIndex(index);
    FillLineList(-1);
    if (CurrentItem() != nullptr) m_pSheet->setCurrentIndex(static_cast<int>(PageOfItem(*CurrentItem())));
    // The tab widget reports a change only when the tab really differs. If the new item uses the
    // same page as the old one, this call is what loads it.
    OnPageChanged();
}

void CInfEditorDlg::LoadPage(InfPage page) {
    // Without a current item the page is loaded from an empty one, so it shows nothing left over.
    Page(page).OnSetActive(CurrentItem() != nullptr ? *CurrentItem() : CInfItem());
}

void CInfEditorDlg::UpdateButtons(InfPage page) {
    const bool has_item = CurrentItem() != nullptr;
    const bool whole_items = IsForWholeItems(page);
    // With no current line, Delete takes the whole item, which is what pages for whole items need.
    if (whole_items) m_nCurLine = -1;
    new_->setText(whole_items ? "&New" : "&Add");
    new_->setEnabled(has_item || whole_items);
    edit_->setVisible(whole_items);
    edit_->setEnabled(has_item);
    update_->setEnabled(has_item && LinePage(page) != nullptr);
    delete_->setEnabled(m_pWorkInf.m_pItems.size() > 1);
    // The page on view is asked, not the one passed in, which can be kNone and then has no widget.
    selection_->setEnabled(Page(ActivePage()).CanSelectFromMap(m_pDoc));
    // The class line stays first.
    up_->setEnabled(SelectedLine() > 1);
    // Row 0 stays put and the last row has nowhere to go. With four lines, row 1 can only go down,
    // row 2 both ways and row 3 only up.
    down_->setEnabled(SelectedLine() > 0 && SelectedLine() < m_lineList->topLevelItemCount() - 1);
}

void CInfEditorDlg::CommitTyping() {
    for (CInfClassPage* page : class_pages_) page->CommitTyping();
}

void CInfEditorDlg::ChangeItem(const ItemChange& change) {
    if (CurrentItem() == nullptr) return;
    // The change may rewrite lines at will, so the list is refilled without a mark and no line
    // stays current. The page is then loaded again from the changed item.
    change(*CurrentItem());
    FillLineList(-1);
    m_nCurLine = -1;
    OnPageChanged();
}

void CInfEditorDlg::OnItemChangedLine() {
    const int row = SelectedLine();
    if (row < 0) return UpdateButtons(InfPage::kNone);
    const std::string line = CurrentItem()->m_lines[row];
    const InfPage page = PageOfLine(*CurrentItem(), line);
    // Switching tabs runs OnPageChanged, which loads the page and can clear fields, as the sound
    // page does with its number. The line is therefore parsed after the switch.
    if (page != InfPage::kNone) m_pSheet->setCurrentIndex(static_cast<int>(page));
    if (LinePage(page) != nullptr && HasKeyword(line, KeywordOfPage(page)))
        LinePage(page)->ParseLine(ParametersOf(line));
    // Set after the switch too, since OnPageChanged may have reset it. If the line belongs to a
    // page for whole items, UpdateButtons sets it back to -1.
    m_nCurLine = SelectedLine();
    UpdateButtons(page);
}

void CInfEditorDlg::OnPageChanged() {
    LoadPage(ActivePage());
    UpdateButtons(ActivePage());
}

void CInfEditorDlg::OnMapChanged() {
    // The map reports often, so the lists are refilled only when the names differ. The class pages
    // are then loaded again, even when out of view, to match the new lists. The buttons are
    // renewed each time, because Selection depends on what is selected in the map.
    if (Lines names = m_pDoc.Level().SectorNames(); names != sector_names_) {
        sector_names_ = std::move(names);
        for (int i = 0; i < m_pSheet->count(); ++i) Page(static_cast<InfPage>(i)).SetSectorNames(sector_names_);
        LoadPage(InfPage::kElevator);
        LoadPage(InfPage::kTrigger);
    }
    UpdateButtons(ActivePage());
}

// The page on view may hold the old name or wall of the selected line, which its Update would bring back.
void CInfEditorDlg::OnInfChanged() {
    FillItemCombo();
    // The marked row is read before the list is cleared, so the mark stays on the same row if that
    // still exists.
    FillLineList(SelectedLine());
    OnPageChanged();
    CInfLinePage* page = LinePage(ActivePage());
    if (page == nullptr || SelectedLine() < 0) return;
    const std::string& line = CurrentItem()->m_lines[SelectedLine()];
    if (HasKeyword(line, KeywordOfPage(ActivePage()))) page->ParseLine(ParametersOf(line));
}

void CInfEditorDlg::OnNew() {
    // New items start with the first sector name in sorted order, or with an empty name when no
    // sector has one.
    const std::string name = sector_names_.empty() ? "" : Sorted(sector_names_).front();
    const InfPage page = ActivePage();
    if (page == InfPage::kElevator) return NewItem({"sector", name, -1, {InfLine("class:", "elevator basic")}});
    if (page == InfPage::kTrigger) return NewItem({"line", name, 0, {InfLine("class:", "trigger")}});
    if (page == InfPage::kChute) {
        return NewItem({"sector", name, -1, {InfLine("class:", "teleporter chute"), InfLine("target:", name)}});
    }
    // The two class pages have returned by now, so the page is a line page. A level item can be
    // made without a chosen sound and then gets "dummy"; on the other pages no value means no new
    // line.
    const std::optional<std::string> value = LinePage(page)->BuildLine();
    if (page == InfPage::kLevel) return NewItem({"level", "", -1, {InfLine("amb_sound:", value.value_or("dummy"))}});
    if (!value) return;

    CurrentItem()->m_lines.push_back(InfLine(KeywordOfPage(page), *value));
    // Refilling the list sends no signal, so the new line is made current by hand. If the item had
    // 3 lines, the new one is row 3.
    m_nCurLine = CountOf(CurrentItem()->m_lines) - 1;
    FillLineList(m_nCurLine);
    UpdateButtons(page);
}

void CInfEditorDlg::NewItem(CInfItem item) {
    // A level item has no sector or wall to ask for, so it skips the dialog. For the others the
    // dialog fills in this local item, and cancelling leaves the list untouched.
    if (!item.IsType("level") && CInfEditDlg(m_pDoc, item, this).exec() != QDialog::Accepted) return;
    m_pWorkInf.m_pItems.push_back(std::move(item));
    FillItemCombo();
    ShowItem(CountOf(m_pWorkInf.m_pItems) - 1);
}

void CInfEditorDlg::OnEdit() {
    CInfItem item = *CurrentItem();
    if (CInfEditDlg(m_pDoc, item, this).exec() != QDialog::Accepted) return;
    *CurrentItem() = std::move(item);
    // The caption is made of the type, name and wall that the dialog may have changed. The lines
    // are not edited there, so their list stays.
    FillItemCombo();
}

void CInfEditorDlg::OnUpdate() {
    const std::optional<std::string> value = LinePage(ActivePage())->BuildLine();
    if (!value) return;
    const int lines = CountOf(CurrentItem()->m_lines);
    UpdateLine(*CurrentItem(), SelectedLine(), *value, KeywordOfPage(ActivePage()));
    // If the number of lines has changed, the old row may no longer mean the same line, so the
    // mark is dropped.
    FillLineList(CountOf(CurrentItem()->m_lines) == lines ? SelectedLine() : -1);
    UpdateButtons(ActivePage());
}

void CInfEditorDlg::OnDelete() {
    Lines& lines = CurrentItem()->m_lines;
    // A current line is removed without a question. Only the removal of a whole item is confirmed.
    if (HasIndex(lines, m_nCurLine)) {
        lines.erase(lines.begin() + m_nCurLine);
        ShowItem(m_nCurItem);
    } else if (MessageBoxes(this).Confirm({}, "Are you sure you want to delete\nthe selected INF Definition?")) {
        m_pWorkInf.m_pItems.erase(m_pWorkInf.m_pItems.begin() + m_nCurItem);
        FillItemCombo();
        ShowItem(0);
    }
}

void CInfEditorDlg::MoveLine(int step) {
    const int row = SelectedLine();
    Lines& lines = CurrentItem()->m_lines;
    if (!HasIndex(lines, row) || !HasIndex(lines, row + step)) return;
    std::swap(lines[row], lines[row + step]);
    FillLineList(row + step);
    // The refill is silent, so the handler is called directly to bring m_nCurLine and the buttons
    // to the new row.
    OnItemChangedLine();
}

void CInfEditorDlg::OnSelection() {
    Page(ActivePage()).SelectFromMap(m_pDoc);
}

// The header is not edited here, and may have been changed in the Options since the copy was made.
void CInfEditorDlg::OnOK() {
    // OK is not made by MakeButton, so typed text has to be written here before the items are
    // copied.
    CommitTyping();
    m_pDoc.m_pProject.m_pInf.m_pItems = m_pWorkInf.m_pItems;
    m_pDoc.SetModifiedFlag();
    m_pDoc.UpdateAllViews();
}

}  // namespace df::skarn
