/*
 * Builds the elevator and trigger pages from small bound controls, each of which stands for one
 * keyword of the shown item. Making a control registers a loader that fills it from an item, and a
 * signal handler that sends the user's change through Change to the callback given at
 * construction. Text fields also register a committer for typing that has not been reported yet.
 * While values are being loaded a shared flag holds changes back, so showing an item does not edit
 * it.
 */
#include "skarn/inf/ui/class_pages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <set>

#include "common/base/numbers.h"
#include "common/desktop/controls.h"
#include "common/desktop/qt_text.h"
#include "skarn/document/ui/fields.h"
#include "skarn/inf/ui/name_controls.h"

namespace df::skarn {
namespace {

constexpr const char* kElevatorKinds[] = {
    "basic",    "basic_auto", "change_light", "change_offset", "change_wall_light", "door",         "door_inv",
    "door_mid", "inv",        "morph_move1",  "morph_move2",   "morph_spin1",       "morph_spin2",  "move_ceiling",
    "move_fc",  "move_floor", "move_wall",    "rotate_wall",   "scroll_ceiling",    "scroll_floor", "scroll_wall"};

// Drops the closing colon: "event_mask:" names the control "event_mask".
QString ControlName(std::string_view keyword) {
    return FromLatin1(keyword).chopped(1);
}

QListWidget* MakeMultipleList(std::string_view keyword) {
    auto* list = Named<QListWidget>(ControlName(keyword));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The size hint is ignored so that the layout may shrink the list down to the minimum below,
    // about 20 characters by 4 lines.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    list->setMinimumSize(20 * list->fontMetrics().averageCharWidth(), 4 * list->fontMetrics().height());
    return list;
}

// Labels and check boxes get one height, so that the lists below them line up.
QBoxLayout* Column(QWidget* heading, QWidget* list) {
    heading->setMinimumHeight(heading->fontMetrics().height() * 3 / 2);
    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(list, 1);
    return column;
}

}  // namespace

CInfClassPage::CInfClassPage(std::function<void(const ItemChange&)> change_item, std::string_view sectors_keyword)
    : sectors_(MakeMultipleList(sectors_keyword)),
      change_item_(std::move(change_item)),
      sectors_keyword_(sectors_keyword) {
    connect(sectors_, &QListWidget::itemSelectionChanged, this, &CInfClassPage::OnSelChangeSectors);
    // Reads the names at load time, through SelectSectors, so SetSectorNames must have filled the
    // list before an item is shown.
    loaders_.emplace_back([this](const CInfItem& item) { SelectSectors(NamesOf(item, sectors_keyword_)); });
}

// Every edit made on the page passes through here, so this one test keeps loading from writing
// back.
void CInfClassPage::Change(const ItemChange& change) {
    if (!loading_) change_item_(change);
}

// Needed before the item is changed or stored while the focus is still in a field, as
// editingFinished has not been sent then.
void CInfClassPage::CommitTyping() {
    for (const auto& commit : committers_) commit();
}

void CInfClassPage::OnSetActive(const CInfItem& item) {
    // Filling the lists emits the same signals as a user's click. The rollback restores the former
    // value, so the nested one in SelectSectors does not end the loading early.
    const QScopedValueRollback loading(loading_, true);
    for (const auto& load : loaders_) load(item);
}

QComboBox* CInfClassPage::MakeClassCombo(const QStringList& classes) {
    auto* combo = Named<QComboBox>("class");
    combo->addItems(classes);
    // Sent for a user's choice only, so setCurrentIndex in the loader does not come back as a
    // change.
    connect(combo, &QComboBox::textActivated, this,
            [this](const QString& text) { Change([&](CInfItem& item) { SetClassLine(item, ToLatin1(text)); }); });
    loaders_.emplace_back([combo](const CInfItem& item) {
        const QString name = FromLatin1(ValueOf(item, "class:")).simplified();
        // The first entry that begins with the name is taken, regardless of case. "trigger" is
        // listed ahead of "trigger single" and so finds itself. An unknown class shows no entry,
        // and its line stays as it is.
        combo->setCurrentIndex(name.isEmpty() ? -1 : combo->findText(name, Qt::MatchStartsWith));
    });
    return combo;
}

// Setting a field's text clears its modified mark; only typing sets it.
void CInfClassPage::BindField(QLineEdit* field, std::string_view keyword) {
    const auto commit = [this, field, keyword] {
        if (!field->isModified()) return;
        // Cleared before the change is sent, so that CommitTyping after editingFinished, or the
        // reverse, does not write twice.
        field->setModified(false);
        Change([value = ReadText(field), keyword](CInfItem& item) { SetKeyLine(item, Trim(value), keyword); });
    };
    connect(field, &QLineEdit::editingFinished, this, commit);
    committers_.emplace_back(commit);
    loaders_.emplace_back([field, keyword](const CInfItem& item) {
        // Typing in progress survives a reload of the same item. Before another item is shown,
        // CommitTyping must run, or the text would stay and end up in that item.
        if (!field->isModified()) ShowText(field, ValueOf(item, keyword));
    });
}

QLineEdit* CInfClassPage::MakeField(std::string_view keyword) {
    auto* field = Named<QLineEdit>(ControlName(keyword));
    BindField(field, keyword);
    return field;
}

QComboBox* CInfClassPage::MakeCombo(std::string_view keyword, const QStringList& entries) {
    auto* combo = Named<NameCombo>(ControlName(keyword), true);
    combo->addItems(entries);
    connect(combo, &QComboBox::textActivated, this, [this, combo, keyword](const QString& text) {
        // The choice replaces whatever was typed, so the line edit has nothing left to commit when
        // it loses the focus.
        combo->lineEdit()->setModified(false);
        // Qt also reports an entry as chosen when the focus leaves a text that differs from it in case.
        Change([value = ToLatin1(text), keyword](CInfItem& item) {
            // A line with "OFF" is reported as the entry "off" and keeps its own spelling.
            if (!EqualsNoCase(ValueOf(item, keyword), value)) SetKeyLine(item, value, keyword);
        });
    });
    loaders_.emplace_back([combo, keyword](const CInfItem& item) {
        if (combo->lineEdit()->isModified()) return;
        combo->setCurrentIndex(combo->findText(FromLatin1(ValueOf(item, keyword)), Qt::MatchFixedString));
    });
    // Must follow the loader above: setCurrentIndex puts the entry's text into the field or
    // empties it, and the field's own loader then shows the line as written, such as "OFF" or a
    // value that no entry has.
    BindField(combo->lineEdit(), keyword);
    return combo;
}

// Row n of the list stands for bits[n], so the list must not be sorted, and the span must outlive
// the page.
QListWidget* CInfClassPage::MakeMaskList(std::string_view keyword, std::span<const MaskBit> bits) {
    QListWidget* list = MakeMultipleList(keyword);
    for (const MaskBit& bit : bits) list->addItem(FromLatin1(bit.name));
    // Tall enough for all rows and both frame edges, so no scrolling is needed.
    list->setMinimumHeight(list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth());
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list, keyword, bits] {
        std::uint32_t chosen = 0;
        for (const QListWidgetItem* entry : list->selectedItems()) chosen |= bits[list->row(entry)].value;
        // Gets the whole set of chosen bits, not the difference; the bits that the list lacks are
        // looked after by SetMaskLine.
        Change([&](CInfItem& item) { SetMaskLine(item, chosen, keyword, bits); });
    });
    loaders_.emplace_back([list, keyword, bits](const CInfItem& item) {
        const std::uint32_t mask = MaskOf(item, keyword, bits);
        for (int row = 0; row < list->count(); ++row) {
            const bool set = (mask & bits[row].value) != 0;
            if (list->item(row)->isSelected() != set) list->item(row)->setSelected(set);
        }
    });
    return list;
}

QCheckBox* CInfClassPage::MakeEventMaskSwitch() {
    auto* box = Named<QCheckBox>("EventMaskSwitch", "Event Mask");
    // Uses clicked because setChecked in the loader does not send it. Ticking writes a line with
    // "0", and unticking passes an empty value, which removes the line.
    connect(box, &QCheckBox::clicked, this,
            [this](bool set) { Change([&](CInfItem& item) { SetKeyLine(item, set ? "0" : "", "event_mask:"); }); });
    loaders_.emplace_back([box](const CInfItem& item) { box->setChecked(FindLine(item, "event_mask:") >= 0); });
    return box;
}

// Keeps the sorted names in step with the rows, as the other methods use the row as an index.
// Clearing loses the selection, so the item has to be shown again afterwards.
void CInfClassPage::SetSectorNames(const Lines& names) {
    const QScopedValueRollback loading(loading_, true);
    sector_names_ = Sorted(names);
    sectors_->clear();
    sectors_->addItems(FromLatin1(sector_names_));
}

void CInfClassPage::SelectSectors(const Lines& names) {
    const QScopedValueRollback loading(loading_, true);
    // Compares without case, as the lines may spell a sector differently from the map. Wanted
    // names without a row are passed over.
    const std::set<std::string, LessNoCase> wanted(names.begin(), names.end());
    for (int row = 0; row < sectors_->count(); ++row) {
        const bool set = wanted.contains(sector_names_[row]);
        if (sectors_->item(row)->isSelected() != set) sectors_->item(row)->setSelected(set);
    }
}

void CInfClassPage::OnSelChangeSectors() {
    if (loading_) return;
    Lines chosen;
    for (int row = 0; row < sectors_->count(); ++row) {
        if (sectors_->item(row)->isSelected()) chosen.push_back(sector_names_[row]);
    }
    // The full list goes along with the chosen names, so that lines naming a sector outside it can
    // be told apart and kept.
    Change([&](CInfItem& item) { SetMultiKeyLines(item, chosen, sector_names_, sectors_keyword_); });
}

bool CInfClassPage::CanSelectFromMap(const Document& document) const {
    return document.m_nEditMode == EditMode::kSector && !document.GetSelection().empty();
}

void CInfClassPage::SelectFromMap(Document& document) {
    Lines names;
    for (const CSelItem& selected : document.GetSelection()) {
        // Selected indices that yield no sector are skipped.
        if (const CDataSector* sector = ItemAt(document.Level().m_pSectors, selected.m_nSector)) {
            names.push_back(sector->m_strName);
        }
    }
    SelectSectors(names);
    // Selecting ran under the loading flag and stored nothing, so the result is stored here, in
    // one change instead of one for each row.
    OnSelChangeSectors();
}

CInfElevatorPage::CInfElevatorPage(std::function<void(const ItemChange&)> change_item)
    : CInfClassPage(std::move(change_item), "slave:") {
    QStringList classes;
    for (const char* kind : kElevatorKinds) classes.append(QString("elevator ") + kind);

    auto* layout = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    form->addRow("Class:", MakeClassCombo(classes));
    form->addRow("Master:", MakeCombo("master:", {"off", "on"}));
    form->addRow("Key:", MakeCombo("key:", {"blue", "red", "yellow"}));
    // The entries are suggestions; other values can be typed, since the combo has a line edit
    // bound to the same keyword.
    form->addRow("Flags:", MakeCombo("flags:", {"1", "2", "3", "7"}));
    form->addRow("Speed:", MakeField("speed:"));
    form->addRow("Angle:", MakeField("angle:"));
    form->addRow("Center:", MakeField("center:"));
    layout->addLayout(Column(MakeEventMaskSwitch(), MakeMaskList("event_mask:", kEventBits)), 1);
    layout->addLayout(Column(new QLabel("Slave:"), sectors_), 1);
}

// Differs from the elevator page mainly in its keywords: the sector list writes client lines, and
// both event lists use the same bits for separate lines.
CInfTriggerPage::CInfTriggerPage(std::function<void(const ItemChange&)> change_item)
    : CInfClassPage(std::move(change_item), "client:") {
    auto* layout = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    form->addRow("Class:", MakeClassCombo(
                               {"trigger", "trigger single", "trigger standard", "trigger switch1", "trigger toggle"}));
    form->addRow("Master:", MakeCombo("master:", {"off", "on"}));
    form->addRow(Column(new QLabel("Entity Mask:"), MakeMaskList("entity_mask:", kEntityBits)));
    layout->addLayout(Column(MakeEventMaskSwitch(), MakeMaskList("event_mask:", kEventBits)), 1);
    layout->addLayout(Column(new QLabel("Event:"), MakeMaskList("event:", kEventBits)), 1);
    layout->addLayout(Column(new QLabel("Client:"), sectors_), 1);
}

}  // namespace df::skarn
