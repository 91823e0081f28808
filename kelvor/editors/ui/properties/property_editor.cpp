/*
 * Shows a property sheet in a window and carries texts between the two. Fill brings the sheet's
 * texts in through ShowTexts; what is typed stays in the window until SBCommitClick collects it
 * with TypedTexts or SBRollbackClick fills the window again. Subclasses widen this exchange by
 * overriding TypedTexts, ShowTexts and RunPicker, and add their own parts with AddCommands and
 * AddBelowGrid. A cell that is open for editing holds text the grid does not have yet, so actions
 * that read or replace the grid's texts call CloseCell first.
 */
#include "kelvor/editors/ui/properties/property_editor.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <utility>

#include "common/desktop/controls.h"
#include "common/desktop/help.h"
#include "common/desktop/hints.h"
#include "common/desktop/icons.h"
#include "common/desktop/messages.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/properties/doom_meanings.h"
#include "kelvor/editors/ui/button_bar.h"
#include "kelvor/editors/ui/field_pickers.h"
#include "kelvor/editors/ui/properties/inf_class_boxes.h"
#include "kelvor/editors/ui/properties/property_grid.h"
#include "kelvor/toolkit/ui/controls/parts.h"
#include "kelvor/workspace/ui/key_actions.h"

namespace df::kelvor {
namespace {

// As a dialog it is never lost behind the map.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

constexpr int kIndicatorSize = 16;
constexpr const char* kWidestCaption = "WL 00 of 000, SC 0000";
constexpr int kTitleButtonsWidth = 110;

// A place off the owner where the screen has room for one, else on its map, clear of the bars around that.
QPoint PlaceBeside(const QWidget& owner, QRect wanted) {
    constexpr int kGap = 4;
    constexpr int kBarRoom = 56;
    const QRect taken = owner.frameGeometry();
    const QRect screen = owner.screen()->availableGeometry();
    // An owner that is not on the screen, or that the wanted place does not touch, is no reason to
    // move.
    if (!owner.isVisible() || !wanted.intersects(taken)) return wanted.topLeft();
    // With the owner's right edge at 1000 and the screen's at 1919, 919 pixels are free; a window
    // 186 wide needs more than 190, so it goes to the right, starting at 1004.
    if (screen.right() - taken.right() > wanted.width() + kGap) return {taken.right() + kGap, taken.top()};
    if (taken.left() - screen.left() > wanted.width() + kGap)
        return {taken.left() - kGap - wanted.width(), taken.top()};
    return {taken.right() - kBarRoom - wanted.width(), owner.geometry().top() + kBarRoom};
}

// A sheet may end in a row of kind kLines, whose text is too long for a cell. Such a sheet with 10
// rows gets a grid of 9, and the subclass must show and return the tenth text itself. The sheet
// must have at least one row.
int GridRows(const PropertySheet& sheet) {
    return sheet.RowCount() - (sheet.Format(sheet.RowCount() - 1).kind == RowKind::kLines ? 1 : 0);
}

}  // namespace

// The grid's size is read from sheet_, not from the parameter, which has been moved from by then;
// this relies on sheet_ being declared before grid_. BuildBar and BuildMenu set the members that
// AddCommands places its items by, so subclasses can call that from their constructors. Fill is
// not called here, since a virtual ShowTexts would not yet reach the subclass.
PropertyEditor::PropertyEditor(Workspace& workspace, std::unique_ptr<PropertySheet> sheet, const EditorForm& form,
                               QWidget* owner)
    : QWidget(owner, kWindowFlags),
      workspace_(workspace),
      sheet_(std::move(sheet)),
      grid_(Named<PropertyGrid>(form.grid_name, GridRows(*sheet_), this)),
      form_(form),
      body_(new QVBoxLayout(this)),
      bar_(new ButtonBar(this)),
      menu_(new QMenu(this)) {
    setWindowTitle(form.caption);
    // Lets the window appear while the keyboard stays with the main window; FocusFirstRow
    // activates it explicitly.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // An editor that is still open must not keep the program running after the main window has
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    body_->setContentsMargins(2, 2, 2, 2);
    body_->setSpacing(2);
    body_->addLayout(bar_);
    body_->addWidget(grid_);
    BuildBar();
    BuildInformationPanel();
    BuildMenu();
    BindKeys();
    SetRowLabels();
}

void PropertyEditor::BuildBar() {
    bar_->AddIconButton("SBCommit", "commit", "Commit|Accept changes made", [this] { SBCommitClick(); });
    bar_->AddIconButton("SBRollback", "rollback", "Rollback|Forget changes made", [this] { SBRollbackClick(); });
    ShapeMulti = Named<QLabel>("ShapeMulti", this);
    ShapeMulti->setFixedWidth(kIndicatorSize + 6);
    ShapeMulti->setAlignment(Qt::AlignCenter);
    bar_->addWidget(ShapeMulti);
    bar_->addStretch();
    bar_->AddIconButton("SBHelp", "help", "Help", [this] { SBHelpClick(); });
}

void PropertyEditor::BuildInformationPanel() {
    auto* panel = new QWidget(this);
    SetHint(panel, "General Information");
    auto* rows = new QFormLayout(panel);
    rows->setContentsMargins(2, 0, 0, 0);
    rows->setVerticalSpacing(1);
    for (const FactPanel& fact : form_.facts) {
        // The labels are stored in the order of the form's facts, and Fill pairs them with the
        // sheet's facts by position.
        rows->addRow(new QLabel(fact.label, panel), facts_.emplace_back(NewPanel(fact.name)));
    }
    // Without a caption inf_classes_ stays null, which is how Fill and changeEvent know that this
    // editor has no such lists.
    if (form_.slaves_caption != nullptr) {
        inf_classes_ = new InfClassBoxes(workspace_, *rows, form_.slaves_caption);
        connect(inf_classes_, &InfClassBoxes::HighlightChanged, this, &PropertyEditor::MapChanged);
    }
    body_->addWidget(panel);
}

void PropertyEditor::BuildMenu() {
    menu_->addAction(MenuItem("CommitF21", "&Commit      F2", [this] { SBCommitClick(); }));
    menu_->addAction(MenuItem("RollbackEsc1", "&Rollback    Esc", [this] { SBRollbackClick(); }));
    // Kept as the mark in front of which AddCommands inserts its items.
    after_commands_ = menu_->addSeparator();
    ForceCurrentField = MenuItem("ForceCurrentField", "Force Current Field", [this] { ForceCurrentFieldClick(); });
    menu_->addAction(ForceCurrentField);
    menu_->addSeparator();
    StayOnTop = MenuItem("StayOnTop", "Stay On Top", [this] { StayOnTopClick(); });
    StayOnTop->setCheckable(true);
    StayOnTop->setChecked(StoredStayOnTop(workspace_.settings, form_.placement));
    // Set while the window is still hidden; on a visible one the change would hide it, which is
    // why StayOnTopClick has to show it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, StayOnTop->isChecked());
    menu_->addAction(StayOnTop);

    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_->popup(grid_->viewport()->mapToGlobal(at)); });
}

QAction* PropertyEditor::MenuItem(const QString& name, const QString& caption, std::function<void()> run) {
    auto* item = Named<QAction>(name, caption, this);
    connect(item, &QAction::triggered, this, Command(this, std::move(run)));
    return item;
}

void PropertyEditor::BindKeys() {
    ActOnKeyRelease(this, {{Qt::Key_F1, [this] { SBHelpClick(); }},
                           {Qt::Key_F2, [this] { SBCommitClick(); }},
                           {Qt::Key_Escape, [this] { SBRollbackClick(); }}});
    // Tab leaves the grid for the main window instead of moving on to the next cell.
    ActOnKeyRelease(grid_, {{Qt::Key_Tab, [this] { emit Finished(); }},
                            {Qt::Key_Home, [this] { PickCurrentRow(); }},
                            {Qt::Key_End, [this] { PickCurrentRow(); }}});
    connect(grid_, &QTableWidget::cellDoubleClicked, this, Command(this, [this] {
                // A row without a picker is edited in place.
                if (!PickCurrentRow()) grid_->editItem(grid_->currentItem());
            }));
}

void PropertyEditor::AddCommands(const std::vector<ExtraCommand>& commands) {
    // This second separator closes off Commit and Rollback, and the new items go between it and
    // after_commands_.
    menu_->insertSeparator(after_commands_);
    // The buttons follow the indicator in the order given: with ShapeMulti at position 2 they get
    // 3, 4 and 5.
    int place = bar_->indexOf(ShapeMulti);
    for (const ExtraCommand& command : commands) {
        // Holds a copy of the command's function, because the button and the menu item outlive the
        // list it came from.
        const auto run = [this, run = command.run] {
            grid_->CloseCell();
            // Without a current item there is nothing for the command to work on, so it does
            // nothing.
            if (sheet_->HasCurrent()) run();
        };
        QToolButton* button = bar_->AddTextButton(command.button_name, command.button_caption, command.hint, run);
        // Taken out of the place AddTextButton gave it, so that it can be put in next to the
        // indicator.
        bar_->removeWidget(button);
        bar_->insertWidget(++place, button);
        menu_->insertAction(after_commands_, MenuItem(command.item_name, command.item_caption, run));
    }
}

void PropertyEditor::AddBelowGrid(QWidget* widget) {
    // The stretch of 1, with the grid limited to its size hint below, gives spare height to the
    // new widget.
    body_->insertWidget(body_->indexOf(grid_) + 1, widget, 1);
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void PropertyEditor::Fill() {
    const bool has_item = sheet_->HasCurrent();
    // Comes before the new texts are shown; an editor left open would later write its old text
    // over the new one.
    grid_->CloseCell();
    grid_->setEnabled(has_item);
    setWindowTitle(has_item ? FromLatin1(sheet_->Caption()) : form_.caption);
    // Without an item there is one empty text for each row of the sheet, the last one included
    // even if it is outside the grid, because ShowTexts reads them by position.
    ShowTexts(has_item ? sheet_->Texts() : Lines(sheet_->RowCount()));

    const QStringList facts = has_item ? FromLatin1(sheet_->Facts()) : QStringList();
    // For a position past the end, value gives an empty string, which clears the label.
    for (int fact = 0; fact < CountOf(facts_); ++fact) facts_[fact]->setText(facts.value(fact));

    const bool multiple = sheet_->HasMultiselection();
    ShapeMulti->setPixmap(multiple ? Icon("multiselection").pixmap(kIndicatorSize) : QPixmap());
    ForceCurrentField->setEnabled(multiple);
    // An empty list is passed on too, so that the boxes do not keep the classes of the previous
    // item.
    if (inf_classes_ != nullptr) inf_classes_->Fill(has_item ? sheet_->InfClasses() : std::span<const TInfClass>());
}

void PropertyEditor::SetRowLabels() {
    for (int row = 0; row < grid_->rowCount(); ++row) grid_->SetLabel(row, FromLatin1(sheet_->Label(row)));
    grid_->updateGeometry();
}

// The place waits for the first showing, since it depends on where the owner is by then.
void PropertyEditor::ShowBesideOwner() {
    if (!std::exchange(placed_, true)) {
        Placement placement = form_.placement;
        const QSize for_caption(fontMetrics().horizontalAdvance(kWidestCaption) + kTitleButtonsWidth, 0);
        // Each dimension takes the largest of the three sizes. If the caption measures 130, the
        // width is at least 240, so a fallback 186 wide grows to 240; the height of 0 changes
        // nothing.
        placement.fallback.setSize(placement.fallback.size().expandedTo(sizeHint()).expandedTo(for_caption));
        if (parentWidget() != nullptr) placement.fallback.moveTo(PlaceBeside(*parentWidget(), placement.fallback));
        RestorePlacement(*this, workspace_.settings, placement);
    }
    show();
}

void PropertyEditor::FocusFirstRow() {
    ShowBesideOwner();
    grid_->GoToRow(0);
    activateWindow();
    grid_->setFocus();
}

Lines PropertyEditor::TypedTexts() const {
    Lines texts;
    for (int row = 0; row < grid_->rowCount(); ++row) texts.push_back(ToLatin1(grid_->Text(row)));
    return texts;
}

void PropertyEditor::ShowTexts(const Lines& texts) {
    // Reads by the grid's rows, so texts may be longer than the grid but not shorter.
    for (int row = 0; row < grid_->rowCount(); ++row) grid_->SetText(row, FromLatin1(texts[row]));
}

void PropertyEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the loss
    // counts. Before the first placing there is no position worth storing.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !placed_) return;
    // The highlight belongs to the boxes of this window and ends when the user turns to another
    // one. Editors without the boxes leave it alone.
    if (inf_classes_ != nullptr) workspace_.edit.HighlightSC = kNone;
    StorePlacement(*this, workspace_.settings, form_.placement);
}

void PropertyEditor::SBCommitClick() {
    grid_->CloseCell();
    ReportErrors(this, [this] {
        // A refused commit leaves just this inner function: Committed and MapChanged are skipped,
        // the typed texts stay in the window, and Finished is still sent below.
        if (MessageBoxes boxes(this); !sheet_->Commit(TypedTexts(), boxes)) return;
        Committed();
        emit MapChanged();
    });
    emit Finished();
}

void PropertyEditor::SBRollbackClick() {
    Fill();
    emit Finished();
}

void PropertyEditor::SBHelpClick() {
    ShowHelp(this, form_.help_context);
}

void PropertyEditor::ForceCurrentFieldClick() {
    grid_->CloseCell();
    MessageBoxes boxes(this);
    const int row = grid_->currentRow();
    // Passes on the text of the current row alone; what is typed in other rows still waits for a
    // commit.
    if (sheet_->ForceField(row, ToLatin1(grid_->Text(row)), boxes)) emit MapChanged();
}

void PropertyEditor::StayOnTopClick() {
    // A change of flags makes the window anew, hidden and with its frame forgotten.
    const QPoint position = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, StayOnTop->isChecked());
    move(position);
    show();
    StoreStayOnTop(workspace_.settings, form_.placement, StayOnTop->isChecked());
}

bool PropertyEditor::PickCurrentRow() {
    grid_->CloseCell();
    return RunPicker(grid_->currentRow());
}

bool PropertyEditor::RunPicker(int row) {
    const RowFormat& format = sheet_->Format(row);
    if (format.kind == RowKind::kFlags) {
        // The title joins the kind of item and the row's label without its first character, so the
        // label must not be empty.
        const QString title = FromLatin1(sheet_->Kind().singular) + ' ' + FromLatin1(format.label.substr(1));
        grid_->SetText(row, EditFlagValue(this, workspace_.settings, grid_->Text(row), format.bit_list, title));
    } else if (format.kind == RowKind::kTexture) {
        grid_->SetText(row, PickResource(this, workspace_, grid_->Text(row), ResourceKind::kTexture));
    } else {
        // Other rows have nothing to choose from, but a DOOM number can still be explained in the
        // status bar.
        return ShowDoomMeaning(row);
    }
    return true;
}

bool PropertyEditor::ShowDoomMeaning(int row) {
    const RowPicker picker = sheet_->Format(row).picker;
    if (picker != RowPicker::kDoomSectorType && picker != RowPicker::kDoomLinedefAction) return false;
    // A false result makes a double click open the cell, so the number stays editable where there
    // is no meaning to show.
    if (!workspace_.level.DOOMLevel || grid_->Text(row) == "0") return false;
    const auto meaning = picker == RowPicker::kDoomSectorType ? DoomSectorTypeText : DoomLinedefActionText;
    emit StatusText(FromLatin1(meaning(workspace_.settings, RequireInt(ToLatin1(grid_->Text(row))))));
    return true;
}

}  // namespace df::kelvor
