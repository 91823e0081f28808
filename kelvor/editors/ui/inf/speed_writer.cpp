/*
 * Builds a form for an INF item or class and turns its state into an ItemTemplate. The constructor
 * creates the controls in four steps, then connects the two radio groups to FollowChoices and
 * calls it once, so that what is enabled matches the first choices. FollowChoices uses nearly all
 * the controls and therefore must not run before the four steps are done. Choices only reads the
 * controls and can be called repeatedly. Whether a new item or a further class is wanted is fixed
 * at construction.
 */
#include "kelvor/editors/ui/inf/speed_writer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <span>

#include "common/desktop/hints.h"
#include "common/desktop/qt_text.h"
#include "kelvor/editors/ui/spin_boxes.h"
#include "kelvor/workspace/ui/dialog_buttons.h"

namespace df::kelvor {
namespace {

constexpr const char* kElevators[] = {
    "elevator basic",       "elevator change_light", "elevator change_wall_light", "elevator door",
    "elevator door_mid",    "elevator inv",          "elevator morph_move1",       "elevator morph_move2",
    "elevator morph_spin1", "elevator morph_spin2",  "elevator move_ceiling",      "elevator move_fc",
    "elevator move_floor",  "elevator rotate_wall",  "elevator scroll_ceiling",    "elevator scroll_floor",
    "elevator scroll_wall", "teleporter chute",
};
constexpr const char* kTriggers[] = {
    "trigger", "trigger single", "trigger standard", "trigger switch1", "trigger toggle",
};

// In the order of their bits.
constexpr const char* kEvents[] = {
    "WALK FROM INSIDE",
    "WALK FROM OUTSIDE",
    "ENTER SECTOR",
    "LEAVE SECTOR",
    "NUDGE FROM INSIDE",
    "NUDGE FROM OUTSIDE",
    "BLAST",
    "??",
    "FIRE",
    "JUMP",
};

// The strings in the tables are converted one by one through the iterator constructor of
// QStringList.
QStringList Listed(std::span<const char* const> texts) {
    return {texts.begin(), texts.end()};
}

// Nothing is chosen at first.
QComboBox* ChoiceBox(const QString& name, const QStringList& choices, const QString& hint) {
    auto* box = Named<QComboBox>(name);
    box->addItems(choices);
    // A combo box makes its first entry current when it is filled, so this must come after
    // addItems.
    box->setCurrentIndex(-1);
    SetHint(box, hint);
    return box;
}

QCheckBox* Option(const QString& name, const QString& caption, bool checked, const QString& hint = {}) {
    auto* option = Named<QCheckBox>(name, caption);
    option->setChecked(checked);
    SetHint(option, hint);
    return option;
}

// Choosing from the list switches its option on; switching the option off drops what was chosen.
QListWidget* OptionList(const QString& name, const QStringList& lines, QCheckBox* option) {
    auto* list = Named<QListWidget>(name);
    // Each click toggles one row and leaves the others as they are.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->addItems(lines);
    QObject::connect(list, &QListWidget::itemSelectionChanged, option, [list, option] {
        if (!list->selectedItems().isEmpty()) option->setChecked(true);
    });
    QObject::connect(option, &QCheckBox::toggled, list, [list](bool on) {
        if (!on) list->clearSelection();
    });
    return list;
}

}  // namespace

// Without new_item the item box and the sector choice are disabled and the latter is left empty,
// while the list of slaves or clients still gets all the sectors.
TINFSpeedWriter::TINFSpeedWriter(QWidget* owner, const QStringList& sectors, bool new_item)
    : QDialog(owner),
      SpeedWriterNewItem(new_item),
      RG_Item("RG_Item", " item: ", {"&sector", "&line", "le&vel"}, this),
      RG_Class("RG_Class", " class: ", {"&elevator", "&trigger"}, this) {
    setWindowTitle("INF SpeedWriter");
    auto* grid = new QGridLayout(this);
    BuildItemColumn(*grid, sectors);
    BuildClassColumn(*grid);
    BuildOptions(*grid);
    BuildLists(*grid, sectors);
    grid->addWidget(OkAndCancel(this, "BNOk", "BNCancel"), 4, 0, 1, 3);
    // The button is looked up by its object name, so the name must match the one given to
    // OkAndCancel, and the row of buttons must already belong to the dialog.
    SetHint(findChild<QWidget*>("BNOk"), "Accept the values and let SpeedWriter generate the code");
    grid->addWidget(NewHintPanel(this), 5, 0, 1, 3);

    // A change of choice toggles two buttons and so raises the signal twice. That does no harm,
    // since FollowChoices ignores the arguments and reads the state of the groups.
    for (const RadioColumn* group : {&RG_Item, &RG_Class})
        connect(group->buttons, &QButtonGroup::idToggled, this, &TINFSpeedWriter::FollowChoices);
    FollowChoices();
}

void TINFSpeedWriter::BuildItemColumn(QGridLayout& grid, const QStringList& sectors) {
    SetHint(RG_Item.box, "Choose between sector, line or level for the item: statement");
    RG_Item.box->setEnabled(SpeedWriterNewItem);
    sector_label_ = new QLabel("Sector Name");
    CBSectors = ChoiceBox("CBSectors", SpeedWriterNewItem ? sectors : QStringList(),
                          "Choose a sector name for the item: statement (sector and line only)");
    CBSectors->setEnabled(SpeedWriterNewItem);
    EDNum = SteppedSpinBox("EDNum", {.highest = 99, .value = 1}, this);
    SetHint(EDNum, "Choose a line num: for the item: statement (line only)");
    num_label_ = new QLabel("&num:");
    // The form layout sets a buddy only for labels that it makes from a string, so this label
    // needs one set for its Alt+N shortcut to reach the number box.
    num_label_->setBuddy(EDNum);
    CBSeq = Option("CBSeq", "se&q/seqend", true, "Include seq/seqend pair (uncheck for a second class: only)");

    auto* fields = new QFormLayout;
    fields->addRow(sector_label_, CBSectors);
    fields->addRow(num_label_, EDNum);
    fields->addRow(CBSeq);
    grid.addWidget(RG_Item.box, 0, 0);
    grid.addLayout(fields, 0, 1, 1, 2, Qt::AlignVCenter);
}

void TINFSpeedWriter::BuildClassColumn(QGridLayout& grid) {
    CBElevators = ChoiceBox("CBElevators", Listed(kElevators), "Select the kind of elevator");
    CBTriggers = ChoiceBox("CBTriggers", Listed(kTriggers), "Select the kind of trigger");
    auto* kinds = new QFormLayout;
    kinds->addRow(CBElevators);
    kinds->addRow(CBTriggers);
    grid.addWidget(RG_Class.box, 1, 0);
    grid.addLayout(kinds, 1, 1, 1, 2, Qt::AlignBottom);
}

void TINFSpeedWriter::BuildOptions(QGridLayout& grid) {
    CBMasterOFF = Option("CBMasterOFF", "master: off", false);
    CBMessage = Option("CBMessage", "&message:", true, "Include a message: statement for each stop: statement");
    CBStop = Option("CBStop", "stop:", true);
    SpinEDStop = SpinBox("SpinEDStop", {.highest = 99, .value = 3}, this);
    CBSpeed = Option("CBSpeed", "speed:", false);
    SpinEDSpeed = SpinBox("SpinEDSpeed", {.highest = 9999, .value = 10, .step = 10}, this);
    SetHint(SpinEDSpeed, "Effectiv speed");

    auto* options = new QFormLayout;
    options->addRow(CBMasterOFF);
    options->addRow(CBMessage);
    options->addRow(CBStop, SpinEDStop);
    options->addRow(CBSpeed, SpinEDSpeed);
    // Spans rows 2 and 3, so that the options stand beside both the check boxes and the lists that
    // BuildLists puts there.
    grid.addLayout(options, 2, 0, 2, 1);
}

void TINFSpeedWriter::BuildLists(QGridLayout& grid, const QStringList& sectors) {
    CBEventMask = Option("CBEventMask", "event_mask:", false);
    LBEventMask = OptionList("LBEventMask", Listed(kEvents), CBEventMask);
    CBSlaCli = Option("CBSlaCli", "slave:", false);
    LBSlaCli = OptionList("LBSlaCli", sectors, CBSlaCli);
    SetHint(LBSlaCli, "Select the slave(s) or client(s) for the current elevator or trigger");
    grid.addWidget(CBEventMask, 2, 1);
    grid.addWidget(LBEventMask, 3, 1);
    grid.addWidget(CBSlaCli, 2, 2);
    grid.addWidget(LBSlaCli, 3, 2);
}

// Only enables, disables and relabels. Check marks and numbers stay as they were, so switching
// from elevator to trigger and back loses nothing.
void TINFSpeedWriter::FollowChoices() {
    const auto kind = static_cast<InfItemKind>(RG_Item.buttons->checkedId());
    sector_label_->setEnabled(kind != InfItemKind::kLevel);
    num_label_->setEnabled(kind == InfItemKind::kLine);
    EDNum->setEnabled(kind == InfItemKind::kLine);

    // Id 0 is the first caption of RG_Class, the elevator. Choices relies on the same order.
    const bool elevator = RG_Class.buttons->checkedId() == 0;
    for (QWidget* control : std::initializer_list<QWidget*>{CBElevators, CBStop, SpinEDStop, CBSpeed, SpinEDSpeed})
        control->setEnabled(elevator);
    CBTriggers->setEnabled(!elevator);
    // One option and one list serve both classes, and only the caption changes.
    CBSlaCli->setText(elevator ? "slave:" : "client:");
}

// Disabled controls are read like the others: for a trigger, stops still holds the number from
// SpinEDStop if CBStop is checked, and the elevator field tells the two classes apart. A kind that
// was not chosen gives an empty class_text.
ItemTemplate TINFSpeedWriter::Choices() const {
    const bool elevator = RG_Class.buttons->checkedId() == 0;
    ItemTemplate choices{
        .sector = ToLatin1(CBSectors->currentText()),
        .wall = EDNum->value(),
        .with_seq = CBSeq->isChecked(),
        .elevator = elevator,
        .class_text = ToLatin1((elevator ? CBElevators : CBTriggers)->currentText()),
        .master_off = CBMasterOFF->isChecked(),
        .stops = CBStop->isChecked() ? SpinEDStop->value() : 0,
        .messages = CBMessage->isChecked(),
    };
    // The cast needs the captions of RG_Item in the order of InfItemKind. The field stays unset
    // when a class is added to an existing item.
    if (SpeedWriterNewItem) choices.new_item = static_cast<InfItemKind>(RG_Item.buttons->checkedId());
    if (CBSpeed->isChecked()) choices.speed = SpinEDSpeed->value();
    // An unchecked option leaves the mask unset, which differs from a checked option without any
    // rows, where the mask is 0. The row number is the bit number: ENTER SECTOR in row 2 and LEAVE
    // SECTOR in row 3 give 4 + 8 = 12.
    if (CBEventMask->isChecked()) {
        choices.event_mask = 0;
        for (const QListWidgetItem* event : LBEventMask->selectedItems())
            *choices.event_mask |= 1 << LBEventMask->row(event);
    }
    // Going through the rows puts the targets in list order, whatever order they were clicked in.
    // CBSlaCli need not be asked, because switching it off clears the selection.
    for (int row = 0; row < LBSlaCli->count(); ++row) {
        if (LBSlaCli->item(row)->isSelected()) choices.targets.push_back(ToLatin1(LBSlaCli->item(row)->text()));
    }
    return choices;
}

}  // namespace df::kelvor
